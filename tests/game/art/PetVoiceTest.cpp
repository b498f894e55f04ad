// The pet's synthesized voice: a clip for every sound of its sound player, audible, short, never
// clipping, each its own, and the same every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/art/PetVoice.h"
#include "game/interaction/CharacterSoundPlayer.h"

namespace {

float Peak(const eng::AudioClip& c) {
    float p = 0.0f;
    for (float v : c.data())
        p = std::max(p, std::abs(v));
    return p;
}

float Rms(const eng::AudioClip& c) {
    double sum = 0.0;
    for (float v : c.data())
        sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, c.data().size())));
}

// How many separate bursts of sound the clip holds (10 ms windows above a fifth of the loudest).
int Bursts(const eng::AudioClip& c) {
    const std::size_t window = static_cast<std::size_t>(c.frequency() / 100);
    std::vector<float> level;
    for (std::size_t at = 0; at + window <= c.data().size(); at += window) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += c.data()[i] * c.data()[i];
        level.push_back(static_cast<float>(std::sqrt(sum / window)));
    }
    const float loudest = *std::max_element(level.begin(), level.end());
    int bursts = 0;
    bool on = false;
    for (float l : level) {
        const bool now = l > 0.2f * loudest;
        if (now && !on) ++bursts;
        on = now;
    }
    return bursts;
}

TEST(PetVoice, EverySoundOfThePetHasAnAudibleShortClip) {
    ASSERT_EQ(art::PetVoiceClipNames(), CharacterSoundPlayer::ClipNames());
    for (const std::string& name : CharacterSoundPlayer::ClipNames()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(art::HasPetVoiceClip(name));
        const eng::ClipPtr clip = art::PetVoiceClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->length(), 0.05);
        EXPECT_LE(clip->length(), 2.0);
        EXPECT_LE(Peak(*clip), 1.0f);
        EXPECT_GT(Peak(*clip), 0.3f);
        EXPECT_GT(Rms(*clip), 0.02f);
        EXPECT_LT(std::abs(clip->data().front()), 0.01f);  // no click at the start
        EXPECT_EQ(art::PetVoiceClip(name), clip);          // made once, then shared
    }
}

TEST(PetVoice, NoTwoSoundsAreTheSame) {
    const auto& names = art::PetVoiceClipNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const auto a = art::PetVoiceClip(names[i])->data();
            const auto b = art::PetVoiceClip(names[j])->data();
            EXPECT_FALSE(std::equal(a.begin(), a.end(), b.begin(), b.end()))
                << names[i] << " " << names[j];
        }
    }
}

TEST(PetVoice, SyllablesAreHeardApart) {
    EXPECT_EQ(Bursts(*art::PetVoiceClip("Nonono")), 3);  // "no, no, no"
    EXPECT_EQ(Bursts(*art::PetVoiceClip("Anim_3")), 4);  // a giggle
    EXPECT_EQ(Bursts(*art::PetVoiceClip("Anim_1")), 1);  // one meow
    // A yawn takes its time; a chew is over in a moment.
    EXPECT_GT(art::PetVoiceClip("Anim20")->length(), 1.0);
    EXPECT_LT(art::PetVoiceClip("Drink3")->length(), 0.25);
}

TEST(PetVoice, AnUnknownSoundIsNoneAndSaidSo) {
    eng::LogCapture log;
    EXPECT_FALSE(art::HasPetVoiceClip("Anim_7"));
    EXPECT_EQ(art::PetVoiceClip("Anim_7"), nullptr);
    EXPECT_TRUE(log.Contains("Anim_7"));
}

}  // namespace
