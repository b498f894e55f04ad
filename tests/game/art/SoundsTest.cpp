/*
 * Checks the clips that art::SoundClip gives by name: their format, length, loudness and quiet
 * ends, that one name keeps giving the same shared clip, and that an unknown name gives null and a
 * line in the log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/art/Sounds.h"

namespace {

TEST(Sounds, TheKitsClipsAreShortAudibleAndClean) {
    struct Case {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    const Case cases[] = {{"click", 0.02, 0.1}, {"coin", 0.25, 0.6}, {"roomChange", 0.3, 0.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(art::HasSoundClip(c.name));
        const eng::ClipPtr clip = art::SoundClip(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        float peak = 0;
        double energy = 0;
        for (float v : clip->data()) {
            peak = std::max(peak, std::fabs(v));
            energy += static_cast<double>(v) * v;
        }
        EXPECT_GT(peak, 0.5f);
        // The small allowance is for float rounding around a peak of 0.8.
        EXPECT_LE(peak, 0.8f + 1e-4f);
        // The root mean square over the whole clip, so a single loud sample in near silence does
        // not pass as audible.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples())), 0.05);
        // No click at either end.
        EXPECT_NEAR(clip->data().front(), 0.0f, 1e-3f);
        // The end has a wider allowance than the start, as a fading tail need only come close to
        // zero.
        EXPECT_NEAR(clip->data().back(), 0.0f, 0.02f);
    }
}

TEST(Sounds, ClipsAreMadeOnceAndShared) {
    const eng::ClipPtr a = art::SoundClip("coin");
    EXPECT_EQ(a, art::SoundClip("coin"));
    EXPECT_NE(a, art::SoundClip("click"));
    const auto names = art::SoundClipNames();
    EXPECT_EQ(names, (std::vector<std::string>{"click", "coin", "roomChange"}));
}

// Different sample counts are enough to show that the clips are not the same sound.
TEST(Sounds, TheClipsDifferFromEachOther) {
    const auto click = art::SoundClip("click");
    const auto coin = art::SoundClip("coin");
    const auto room = art::SoundClip("roomChange");
    EXPECT_NE(click->samples(), coin->samples());
    EXPECT_NE(coin->samples(), room->samples());
}

TEST(Sounds, AnUnknownClipIsNoneAndSaysSo) {
    // Must exist before the lookup, or the message would not be captured.
    eng::LogCapture log;
    EXPECT_EQ(art::SoundClip("fanfare9"), nullptr);
    EXPECT_FALSE(art::HasSoundClip("fanfare9"));
    EXPECT_TRUE(log.Contains("fanfare9"));
}

}  // namespace
