// The pet's sound hooks, called by name as the animation events call them: each plays its own
// clip at its own volume, guarded ones keep quiet in the arrangement mode, and the two one-shots
// go over whatever plays instead of cutting it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedingHome.h"
#include "engine/audio/AudioClip.h"
#include "game/interaction/pisaj.h"

namespace {

using feeding_test::FeedingHome;

// One row of the table: calling `hook` should play `clip` at `volume`. The strings are borrowed
// pointers, so whatever they point to must live as long as the table.
struct HookCase {
    const char* hook;
    const char* clip;
    float volume;
    bool guarded;
    bool oneShot;
};

// Built once, on the first call, and then shared by the tests that loop over it. The 28 rows
// written out and the 13 generated drink rows make 41.
const std::vector<HookCase>& Hooks() {
    static const std::vector<HookCase> cases = [] {
        std::vector<HookCase> c = {
            {"PlayAnim_1", "Anim_1", 1.0f, false, false},
            {"PlayAnim_2", "Anim_2", 0.5f, true, false},
            {"PlayAnim_3", "Anim_3", 0.5f, true, false},
            {"PlayAnim_4", "Anim_4", 0.5f, true, false},
            {"PlayAnim_5", "Anim_5", 0.5f, true, false},
            {"PlayAnim_5_2", "Anim_5_2", 0.5f, true, false},
            {"PlayAnim_5_3", "Anim_5_3", 0.5f, true, false},
            {"PlayAnim_6", "Anim_6", 0.5f, true, true},
            {"PlayAnim_6_2", "Anim_6_2", 0.5f, true, true},
            {"PlayAnim_8", "Anim_1", 0.5f, true, false},
            {"PlayAnim_10", "Anim_10", 0.5f, true, false},
            {"PlayAnim_12", "Anim_12", 0.5f, true, false},
            {"PlayAnim_13", "Anim_13", 0.5f, true, false},
            {"PlayAnim_14", "Anim_14", 0.5f, false, false},
            {"PlayAnim_16", "Anim_16", 0.5f, false, false},
            {"PlayAnim_17", "Anim_17", 0.5f, false, false},
            {"PlayAnim_18_2", "Anim_18_2", 0.5f, false, false},
            {"PlayAnim_19", "Anim19", 0.5f, false, false},
            {"PlayAnim_20", "Anim20", 0.5f, false, false},
            {"PlayAnim_tegovi", "Tegovi", 0.1f, true, false},
            {"Tezii", "Tezi", 0.5f, true, false},
            {"Dancing", "Dancing1", 0.5f, true, false},
            {"PlayDrink", "Drink", 0.5f, false, false},
            {"_Udarac1", "Udarac1", 0.5f, false, false},
            {"_Udarac2", "Udarac2", 0.5f, false, false},
            {"_Udarac3", "Udarac3", 0.5f, false, false},
            {"Nonono1", "Nonono", 1.0f, false, false},
            {"ToiletFlush", "ToiletFlush1", 1.0f, false, false},
        };
        static std::vector<std::string> names;  // keeps the generated names alive
        names.reserve(26);
        for (int i = 1; i <= 13; ++i) {
            names.push_back("PlayDrink" + std::to_string(i));
            names.push_back("Drink" + std::to_string(i));
        }
        // Pointers are taken only now that the list of names has stopped growing, since a
        // reallocation would leave them dangling. Names lie in pairs, hook then clip: i = 0 gives
        // PlayDrink1 with Drink1, i = 24 gives PlayDrink13 with Drink13.
        for (std::size_t i = 0; i < names.size(); i += 2)
            c.push_back({names[i].c_str(), names[i + 1].c_str(), 0.5f, false, false});
        return c;
    }();
    return cases;
}

class SoundPlayerTest : public ::testing::Test {
  protected:
    SoundPlayerTest() {
        home.Build();
        h.Frames(1);
        other = eng::CreateClip("Other", 44100, 1, 44100);
    }

    // The pet is saying something else, a little louder than any hook plays.
    void PlayOther() {
        home.source->SetClip(other);
        // None of the table's volumes (0.1, 0.5 and 1.0) equals this one, so reading it back shows
        // that a hook left the source alone.
        home.source->volume = 0.77f;
        home.source->Play();
    }

    // Must stay above `home`, which is built from it: members are constructed in the order they
    // are declared.
    eng::testing::Harness h;
    FeedingHome home{h};
    eng::ClipPtr other;
};

// A source without a clip gives an empty name, so a comparison fails cleanly instead of following
// a null pointer.
std::string ClipName(const eng::AudioSource& s) {
    return s.clip() ? s.clip()->name() : "";
}

TEST_F(SoundPlayerTest, EachHookPlaysItsClipAtItsVolume) {
    ASSERT_EQ(Hooks().size(), 41u);
    for (const HookCase& c : Hooks()) {
        SCOPED_TRACE(c.hook);
        // Sets the source up anew for each row, because the hook before it has left its own clip
        // and volume behind.
        PlayOther();
        // The count is compared with its value before the call, so one-shots started by earlier
        // rows don't matter.
        const int shotsBefore = home.source->oneShotCount();
        ASSERT_TRUE(home.sounds->CallOperation(c.hook));
        // Holds for one-shots too: they set the volume of the source itself, so the running clip
        // drops from 0.77 to 0.5 with them.
        EXPECT_FLOAT_EQ(home.source->volume, c.volume);
        EXPECT_TRUE(home.source->isPlaying());
        if (c.oneShot) {
            // The running clip goes on; the hook's clip joins it.
            EXPECT_EQ(ClipName(*home.source), "Other");
            EXPECT_EQ(home.source->oneShotCount(), shotsBefore + 1);
        } else {
            EXPECT_EQ(ClipName(*home.source), c.clip);
            EXPECT_EQ(home.source->oneShotCount(), shotsBefore);
        }
    }
}

TEST_F(SoundPlayerTest, ArrangementModeSilencesOnlyTheGuardedHooks) {
    home.arrangement->isActiveArrangment = true;
    for (const HookCase& c : Hooks()) {
        SCOPED_TRACE(c.hook);
        PlayOther();
        const int shotsBefore = home.source->oneShotCount();
        home.sounds->CallOperation(c.hook);
        if (c.guarded) {
            EXPECT_EQ(ClipName(*home.source), "Other");
            EXPECT_FLOAT_EQ(home.source->volume, 0.77f);
            EXPECT_EQ(home.source->oneShotCount(), shotsBefore);
        } else {
            // Both one-shot hooks are guarded, so each hook that gets here replaces the running
            // clip.
            EXPECT_EQ(ClipName(*home.source), c.clip);
            EXPECT_FLOAT_EQ(home.source->volume, c.volume);
        }
    }
}

// The same hook is expected at volume 1 in the table; the open panel changes the volume and
// nothing else.
TEST_F(SoundPlayerTest, GreetingIsSilentWhileTheMiniGamePanelIsOpen) {
    MiniGames::OpenMiniPanel = true;
    PlayOther();
    home.sounds->PlayAnim_1();
    // Restarted with its clip, at volume 0, rather than skipped.
    EXPECT_EQ(ClipName(*home.source), "Anim_1");
    EXPECT_TRUE(home.source->isPlaying());
    EXPECT_FLOAT_EQ(home.source->volume, 0.0f);
}

// Renders a little of the source and returns its loudest sample.
float Loudest(eng::AudioSource& s) {
    // Room for 64 frames of two channels, zeroed at the start, so a source that writes nothing
    // measures as 0.
    std::vector<float> out(2 * 64);
    s.Render(out.data(), 64, 44100);
    float peak = 0.0f;
    for (float v : out)
        peak = std::max(peak, std::abs(v));
    return peak;
}

TEST_F(SoundPlayerTest, OneShotPlaysAtHalfTheSourceVolume) {
    // With each sample at 1, the loudest rendered sample is the gain itself, wherever in the clip
    // the rendering starts.
    auto level = eng::CreateClip("level", 4410, 1, 44100);
    for (float& v : level->data())
        v = 1.0f;
    // Both hooks get the same clip and both set the source to 0.5, so a difference in level can
    // come only from the way each one plays it.
    home.sounds->Anim_5 = level;
    home.sounds->Anim_6 = level;

    home.sounds->PlayAnim_5();
    const float replaced = Loudest(*home.source);
    // Otherwise the clip still running would be mixed into the second measurement.
    home.source->Stop();
    home.sounds->PlayAnim_6();
    const float oneShot = Loudest(*home.source);

    // Two silent renders would satisfy the ratio below, so sound has to be proved first.
    ASSERT_GT(replaced, 0.0f);
    EXPECT_NEAR(oneShot, 0.5f * replaced, 1e-4f);
}

TEST_F(SoundPlayerTest, ReplaceRestartsTheSourceFromTheClipStart) {
    home.sounds->PlayAnim_14();
    // Moved off the start, so that a second call which merely let the clip run on would read about
    // 0.3 here.
    home.source->SetTime(0.3);
    home.sounds->PlayAnim_14();
    EXPECT_NEAR(home.source->time(), 0.0, 1e-9);
}

TEST_F(SoundPlayerTest, PeeHookClearsTheToiletFlagAndPlaysNothing) {
    pisaj::pisaj1 = true;
    PlayOther();
    // A true result shows that the hook was found by its name, although it starts no sound.
    EXPECT_TRUE(home.sounds->CallOperation("popisulja"));
    EXPECT_FALSE(pisaj::pisaj1);
    EXPECT_EQ(ClipName(*home.source), "Other");
    EXPECT_FLOAT_EQ(home.source->volume, 0.77f);
}

TEST_F(SoundPlayerTest, EveryClipFieldIsFilledByName) {
    const auto& names = CharacterSoundPlayer::ClipNames();
    EXPECT_EQ(names.size(), 40u);
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        eng::ClipPtr* field = home.sounds->ClipField(n);
        // A null pointer here means the name is unknown; a null clip behind it, checked next,
        // means the field was never filled.
        ASSERT_NE(field, nullptr);
        ASSERT_NE(*field, nullptr);
        EXPECT_EQ((*field)->name(), n);
    }
    EXPECT_EQ(home.sounds->ClipField("Anim_7"), nullptr);
}

// The object is made by hand because the fixture's pet comes with a source.
TEST(SoundPlayerWithoutSource, StaysSilentAndSaysWhy) {
    eng::testing::Harness h;
    eng::GameObject& mute = h.scene().CreateObject("MutePet");
    auto& sounds = mute.AddComponent<CharacterSoundPlayer>();
    h.Frames(1);
    EXPECT_EQ(sounds._audioSrc, nullptr);
    EXPECT_TRUE(h.log().Contains("no audio source"));
    // One hook that replaces the clip and one that plays over it: both must return without
    // touching the null source. Nothing is checked afterwards, as getting through the calls is the
    // test.
    sounds.PlayAnim_2();
    sounds.PlayAnim_6();
}

}  // namespace
