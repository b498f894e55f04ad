// The activities in the real home scene: the gym's rules of sleep, hunger, happiness and
// experience; the guitar show's timeline; the music mode opening, closing and its back key;
// the xylophone's notes and the drums heard in the mixer's output; the television, the
// interface sounds and the background music.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/MusicSounds.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/LevelManager.h"
#include "game/interaction/CharacterSoundPlayer.h"
#include "game/interaction/GymWorkOut.h"
#include "game/interaction/Moving.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Tv.h"
#include "game/interaction/UISoundPlayer.h"
#include "game/interaction/Xylophone.h"
#include "game/interaction/changeRandomBGSOUND.h"
#include "game/interaction/ksilofon.h"
#include "game/minigames/MiniGames.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/talking/MikControl.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace playtime_test {
namespace {

// Plays the home's activities in the real scene and checks them on three sides: the meters and
// experience points, the objects shown, and the sound. Tests start the home, set the meters,
// trigger an activity directly or by its button, then step simulated time to just before or just
// after a moment that matters. Sound is checked by the clip on a source or by pulling samples from
// the mixer. Several activities share static flags, such as IsOpenXyl and udarac, so tests also
// check that these fall again.
class Activities : public PlaytimeFixture {
  protected:
    // The mixer joins the engine before any scene is loaded. Tests call Mix by hand, so sound can
    // move on without a game frame.
    Activities() { mixer = &h.engine().AddSubsystem<eng::AudioMixer>(); }

    // A later run restored in room 0, the living room. SetLaterRun must come first, because the
    // scene reads the saved state while it starts.
    void StartAwakeHome() {
        SetLaterRun(0);
        StartHome();
    }
    // Writes the values only. The slider, the percentage text and the store do not follow from
    // this, so a test that finds them changed knows the activity did it.
    void SetMeters(float sleep, float hunger) {
        Managers::Player()->sleep->value = sleep;
        Managers::Player()->eat->value = hunger;
    }
    float Sleep() { return Managers::Player()->sleep->value; }
    float Xp() { return Managers::Level()->_xp; }
    GymWorkOut& gym() { return *h.Get<GymWorkOut>("Gym"); }
    PlayGuitar& stage() { return *h.Get<PlayGuitar>("Stage"); }
    Xylophone& music() { return *h.Get<Xylophone>("Xylophone"); }
    std::string CurtainState() { return h.Get<eng::Animator>("Zavesa")->GetCurrentStateName(); }

    // Owned by the engine; valid as long as the harness is.
    eng::AudioMixer* mixer = nullptr;
};

TEST_F(Activities, ARunNeedsBothMetersAboveThirty) {
    struct Case {
        float sleep, hunger;
        bool runs, hint;
    };
    // Exactly 30 is a case of its own: too little for a run, yet not low enough for the potion
    // hint, which needs a meter below 30. One low meter is enough to stop the run.
    const Case cases[] = {{31, 31, true, false},
                          {30, 50, false, false},
                          {50, 30, false, false},
                          {29, 50, false, true},
                          {50, 29, false, true}};
    for (const Case& c : cases) {
        // The home starts afresh for each case, so a run begun by the one before cannot carry
        // over.
        StartAwakeHome();
        SetMeters(c.sleep, c.hunger);
        const float xp = Xp();
        gym().Run();
        EXPECT_EQ(petState() == "traka", c.runs) << c.sleep << "/" << c.hunger;
        EXPECT_EQ(Shown("GymPotionHint"), c.hint) << c.sleep << "/" << c.hunger;
        if (c.runs) {
            EXPECT_EQ(Sleep(), c.sleep - 30.0f);
            // 3 for the press, 7 when the run begins, 1 for happiness's first point.
            EXPECT_EQ(Xp(), xp + 11.0f);
        } else {
            EXPECT_EQ(Sleep(), c.sleep);
            EXPECT_EQ(Xp(), xp);
        }
        // The hint takes itself away within about two seconds.
        h.Seconds(2.1);
        EXPECT_FALSE(Shown("GymPotionHint"));
    }
}

// 31 is just above the limit, so 31 - 30 = 1 is what a run can leave at the least here. Store,
// slider and text must show it without a frame in between. Of the 17 points, 10 come at the start
// and the other 7 by the end; happiness rises from 40 by 11 points and adds 11 more, 28 in all.
TEST_F(Activities, ARunCostsThirtySleepRaisesHappinessAndPaysSeventeen) {
    StartAwakeHome();
    SetMeters(31, 31);
    Managers::Player()->play->value = 40;
    const float xp = Xp();
    gym().Run();
    EXPECT_EQ(Sleep(), 1.0f);
    EXPECT_EQ(h.store().GetFloat(PrefsKeys::sleepValue), 1.0f);
    EXPECT_EQ(h.Get<eng::Slider>("SleepSlid")->value(), 1.0f);
    EXPECT_EQ(h.Get<eng::Text>("SleepPercentageText")->text, "1 %");
    EXPECT_TRUE(Managers::Player()->play->incValueCoroutineIsRunning);
    EXPECT_TRUE(Shown("Traka"));
    EXPECT_FALSE(Shown("TrakaIcon"));
    EXPECT_FALSE(Shown("TegIcon"));
    EXPECT_EQ(petPosition(), gym().GymRun);
    // Just past the run's five seconds.
    h.Seconds(5.05);
    EXPECT_EQ(petState(), "1_Idle");
    EXPECT_FALSE(Shown("Traka"));
    // The run's 17 and the 11 points of happiness it raised (one experience point each).
    EXPECT_EQ(Xp(), xp + 17.0f + 11.0f);
}

// The cost is the same as for a run, 80 - 30 = 50, but the time and the pay differ. The dumbbells
// are still there at 8.9 s and gone at 9.1 s, and the total is 13 + 11 = 24 points.
TEST_F(Activities, WeightsShowTheDumbbellsForNineSecondsAndPayThirteen) {
    StartAwakeHome();
    SetMeters(80, 80);
    Managers::Player()->play->value = 40;
    const float xp = Xp();
    gym().PressTegici();
    EXPECT_EQ(petState(), "DizeTegove");
    EXPECT_TRUE(Shown("Tegovi1"));
    EXPECT_TRUE(Shown("Tegovi2"));
    EXPECT_EQ(Sleep(), 50.0f);
    h.Seconds(8.9);
    EXPECT_TRUE(Shown("Tegovi1"));
    h.Seconds(0.2);
    EXPECT_FALSE(Shown("Tegovi1"));
    EXPECT_FALSE(Shown("Tegovi2"));
    EXPECT_EQ(Xp(), xp + 13.0f + 11.0f);
}

// The waits add up: the checks fall at 1.95, 2.05, 3.55, 11.55, 14.55 and 16.25 s after
// ZavesaDrop, mostly 0.05 s behind the step they look for. Changing one wait moves all the later
// checks.
TEST_F(Activities, TheGuitarShowRunsItsStepsInTime) {
    StartAwakeHome();
    EXPECT_FALSE(Shown("Zavesa"));
    EXPECT_FALSE(Shown("GitaraObjekat"));
    stage().ZavesaDrop();
    EXPECT_TRUE(PlayGuitar::isOpen);
    EXPECT_TRUE(Shown("Zavesa"));
    EXPECT_FALSE(Shown("Play"));
    EXPECT_FALSE(Shown("KsilofonIkonica"));
    h.Seconds(1.95);
    EXPECT_NE(CurtainState(), "Zavesa");
    h.Seconds(0.1);  // 2 s: the curtain drops, the guitar comes
    EXPECT_EQ(CurtainState(), "Zavesa");
    EXPECT_TRUE(Shown("GitaraObjekat"));
    EXPECT_EQ(petState(), "Gitara");
    h.Seconds(1.5);  // 3.5 s: up on the song
    EXPECT_EQ(CurtainState(), "zavesanagore");
    auto* guitar = h.Get<eng::AudioSource>("GitaraObjekat");
    EXPECT_TRUE(guitar->isPlaying());
    EXPECT_EQ(guitar->clip(), art::MusicClip("guitar-song"));
    h.Seconds(8.0);  // 11.5 s: the song ends behind the curtain
    EXPECT_FALSE(guitar->isPlaying());
    EXPECT_EQ(CurtainState(), "Zavesa");
    h.Seconds(3.0);  // 14.5 s: the pet without its guitar
    EXPECT_EQ(petState(), "1_Idle");
    EXPECT_FALSE(Shown("GitaraObjekat"));
    EXPECT_EQ(CurtainState(), "zavesanagore");
    // The pet is idle again, but the show counts as open until the curtain has gone too; only then
    // do the play and xylophone icons return.
    EXPECT_TRUE(PlayGuitar::isOpen);
    h.Seconds(1.7);  // 16.2 s and a frame: the show is over
    EXPECT_FALSE(PlayGuitar::isOpen);
    EXPECT_FALSE(Shown("Zavesa"));
    EXPECT_TRUE(Shown("Play"));
    EXPECT_TRUE(Shown("KsilofonIkonica"));
}

TEST_F(Activities, ThePetGreetsWhenTheCurtainRises) {
    StartAwakeHome();
    auto* voice = h.Get<CharacterSoundPlayer>("Character");
    auto* source = h.Get<eng::AudioSource>("Character");
    stage().ZavesaDrop();
    // A tenth of a second after the rise at 3.5 s. The clip is compared on the pet's own source,
    // apart from the guitar's.
    h.Seconds(3.6);
    EXPECT_EQ(CurtainState(), "zavesanagore");
    EXPECT_EQ(source->clip(), voice->Anim_1);
}

// Opening comes in two steps: the flags, the play collider and the marketing icon change with the
// click, the rest of the display within 0.25 s. Closing happens in one: everything is checked
// right after the click, without a frame.
TEST_F(Activities, TheMusicModeOpensAndClosesWithTheDisplay) {
    StartAwakeHome();
    int closed = 0;
    // The listener holds a reference to the local counter, so onQuit must not be raised once the
    // test body has ended.
    music().onQuit.AddListener([&closed] { ++closed; });
    h.Get<eng::Button>("KsilofonIkonica")->Click();
    EXPECT_TRUE(Xylophone::IsOpenXyl);
    EXPECT_TRUE(MikControl::udarac);
    EXPECT_FALSE(Shown("playCollider"));
    EXPECT_FALSE(Shown("MarketingIcon"));
    h.Seconds(0.25);
    EXPECT_EQ(petState(), "bubnjevi dolaze");
    for (const char* shown : {"Dirke", "KsilBack", "KsilofonObject"})
        EXPECT_TRUE(Shown(shown)) << shown;
    for (const char* hidden : {"Settings", "KsilofonIkonica", "HUD", "Volume", "ArrangeIcon",
                               "WarderobeIcon", "MicObject", "Play"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // The voice repeat stays held off while the music plays.
    h.Seconds(6.0);
    EXPECT_TRUE(MikControl::udarac);

    h.Get<eng::Button>("KsilBack")->Click();
    EXPECT_FALSE(Xylophone::IsOpenXyl);
    EXPECT_FALSE(MikControl::udarac);
    EXPECT_EQ(petState(), "bubnjevi odlaze");
    EXPECT_EQ(closed, 1);
    for (const char* shown :
         {"Settings", "KsilofonIkonica", "HUD", "Volume", "ArrangeIcon", "WarderobeIcon",
          "MicObject", "Play", "MarketingIcon", "playCollider"})
        EXPECT_TRUE(Shown(shown)) << shown;
    for (const char* hidden : {"Dirke", "KsilBack", "KsilofonObject"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
}

// The back key closes with a delay, unlike the button on the screen. Four frames after the press
// the mode must still be open, and 0.3 s later it must be closed.
TEST_F(Activities, TheBackKeyClosesTheMusicModeThreeTenthsOfASecondLater) {
    StartAwakeHome();
    int closed = 0;
    music().onQuit.AddListener([&closed] { ++closed; });
    music().GoXyl();
    h.Seconds(0.3);
    input->InjectKey(eng::kBackKey, true);
    h.Frames(3);
    input->InjectKey(eng::kBackKey, false);
    h.Frames(1);
    EXPECT_TRUE(Xylophone::IsOpenXyl);
    h.Seconds(0.3);
    EXPECT_FALSE(Xylophone::IsOpenXyl);
    // Held over several frames, Quit runs for each; the later ones change nothing.
    EXPECT_GE(closed, 1);
    EXPECT_TRUE(Shown("KsilofonIkonica"));
}

// The music opens at 5 s and closes at 25 s. A fresh interval then ends at 40 s, between the two
// counts at 39.5 and 40.5 s.
TEST_F(Activities, TheVideoCheckStopsForTheMusicAndStartsAfreshWhenItCloses) {
    StartAwakeHome();
    h.Seconds(5.0);
    music().GoXyl();
    h.Seconds(20.0);
    music().Quit();
    ClearCalls();
    // A check started afresh asks again a whole interval after the close, not on the old beat
    // (which would have come at 30 s, 10 s after it).
    h.Seconds(14.5);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 0);
    h.Seconds(1.0);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 1);
}

// The strongest period of a stretch of samples, by autocorrelation, as a frequency.
float PitchOf(const std::vector<float>& s, int rate) {
    // Limits the search to pitches from 200 to 2000 Hz. At 44100 samples a second these are lags
    // of 22 to 220, and an octave from C5 to C6, about 523 to 1047 Hz, lies well inside.
    const int first = rate / 2000, last = rate / 200;
    std::vector<double> score(static_cast<std::size_t>(last), 0.0);
    double top = 0.0;
    for (int lag = first; lag < last; ++lag) {
        // Multiplies the samples with a copy shifted by the lag. The sum is large when the shift
        // is a whole period; longer lags have fewer pairs to add, so their scores fall off
        // slightly.
        for (std::size_t i = 0; i + static_cast<std::size_t>(lag) < s.size(); ++i)
            score[static_cast<std::size_t>(lag)] += s[i] * s[i + static_cast<std::size_t>(lag)];
        top = std::max(top, score[static_cast<std::size_t>(lag)]);
    }
    // The shortest period that scores nearly as well as the best (longer ones are its
    // multiples). Refined between neighbouring lags for a fractional period.
    for (int lag = first + 1; lag + 1 < last; ++lag) {
        const double a = score[static_cast<std::size_t>(lag - 1)];
        const double b = score[static_cast<std::size_t>(lag)];
        const double c = score[static_cast<std::size_t>(lag + 1)];
        // A tone also scores high at two or three periods, which would read as an octave or more
        // too low. Taking the first peak within 90% of the best avoids that.
        if (b >= 0.9 * top && b >= a && b >= c) {
            // The top of the parabola through the three scores. For scores 8, 10 and 9 the shift
            // is -1 / (2 x -3) = 0.17 of a lag. Whole lags are too coarse near C6: at 44100
            // samples a second, lags 42 and 43 are 1050 and 1026 Hz, more than the 2% the test
            // allows.
            const double shift = (a - c) / (2.0 * (a - 2.0 * b + c));
            return static_cast<float>(rate / (lag + shift));
        }
    }
    // No peak was found. The ratio to the wanted pitch is then 0, so the caller's check fails.
    return 0.0f;
}

// Each key is clicked, mixed and measured on its own. The pet strikes with alternating sticks,
// beginning with "ksilofon udarac2" on the first note.
TEST_F(Activities, EachXylophoneKeyIsHeardAtItsPitch) {
    StartAwakeHome();
    music().GoXyl();
    h.Seconds(0.3);
    const char* notes[] = {"C5", "D5", "E5", "F5", "G5", "A5", "H5", "C6"};
    const char* sticks[] = {"ksilofon udarac2", "ksilofon udarac1"};
    for (int i = 0; i < 8; ++i) {
        h.Get<eng::Button>(std::string("Key") + notes[i])->Click();
        EXPECT_EQ(petState(), sticks[i % 2]) << notes[i];
        auto* source = h.Get<ksilofon>("Xylophone")->Ksilofon;
        EXPECT_EQ(source->volume, 0.5f);
        // Let the bar ring a moment, then listen to what the mixer put out.
        mixer->Mix(h.scene(), 4410);
        std::vector<float> out(2048);
        ASSERT_TRUE(mixer->GetOutputData(out.data(), 2048, 0));
        const float heard = PitchOf(out, mixer->sampleRate());
        const float wanted = art::XylophoneBarHz(notes[i]);
        // Neighbouring notes are at least a semitone apart, about 6%, so 2% tells each bar from
        // the next.
        EXPECT_NEAR(heard / wanted, 1.0f, 0.02f) << notes[i] << " heard " << heard;
        // Silences this bar, or it would ring into the samples of the next one.
        source->Stop();
    }
    // C6 is an octave above C5, so exactly twice its frequency.
    EXPECT_NEAR(art::XylophoneBarHz("C6") / art::XylophoneBarHz("C5"), 2.0f, 1e-4f);
}

TEST_F(Activities, TheDrumsAreHeard) {
    StartAwakeHome();
    music().GoXyl();
    h.Seconds(0.3);
    mixer->Mix(h.scene(), 4410);
    h.Get<eng::Button>("Drum1")->Click();
    EXPECT_EQ(petState(), "tufko svira 1");
    // Mixes 2205 frames after the hit, more than the 2048 read back, so the samples looked at come
    // from after the click.
    mixer->Mix(h.scene(), 2205);
    std::vector<float> out(2048);
    ASSERT_TRUE(mixer->GetOutputData(out.data(), 2048, 0));
    float peak = 0.0f;
    for (float v : out)
        peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f);
    h.Get<eng::Button>("Drum2")->Click();
    EXPECT_EQ(petState(), "tufko svira 2");
    // Both drums play as one-shots through the same source, hence two.
    EXPECT_EQ(music().Bubanj->oneShotCount(), 2);
}

TEST_F(Activities, TheTelevisionPlaysItsJingleUnlessAPanelOrModeIsOpen) {
    StartAwakeHome();
    Tv& tv = *h.Get<Tv>("Tv");
    {
        // The braces end the flag's life before the next check, so the wardrobe is tested alone.
        // The last press, with both flags down, shows that it was the flags that kept the jingle
        // off.
        home_test::FlagFor panel(MiniGames::OpenMiniPanel);
        tv.OnPointerDown();
        EXPECT_FALSE(tv.MusicLive->isPlaying());
    }
    Managers::Wardrobe()->isActiveWarderobe = true;
    tv.OnPointerDown();
    EXPECT_FALSE(tv.MusicLive->isPlaying());
    Managers::Wardrobe()->isActiveWarderobe = false;
    tv.OnPointerDown();
    EXPECT_TRUE(tv.MusicLive->isPlaying());
    EXPECT_EQ(tv.MusicLive->clip(), art::MusicClip("tv-jingle"));
    EXPECT_EQ(tv.MusicLive->volume, 0.5f);
}

// The sounds share one source, so a later sound takes the place of the earlier clip.
TEST_F(Activities, InterfaceSoundsPlayAtHalfVolume) {
    StartAwakeHome();
    UISoundPlayer& ui = *h.Get<UISoundPlayer>("UISound");
    ui.PlayConfirmationSound();
    EXPECT_EQ(ui._GlobalSoundSource->clip(), ui.ConfirmationSound);
    EXPECT_TRUE(ui._GlobalSoundSource->isPlaying());
    ui.PlayCoinSound();
    EXPECT_EQ(ui._GlobalSoundSource->clip(), ui.CoinSound);
    EXPECT_EQ(ui._GlobalSoundSource->volume, 0.5f);
}

// PickIndex turns a count and a draw into an index. No tunes give -1, and a draw close to 1 must
// reach the last tune without passing it: 3 x 0.999 = 2.997 becomes 2, and 2 x 0.9 = 1.8 becomes
// 1.
TEST_F(Activities, TheBackgroundMusicCanPickEveryTuneTheLastOneToo) {
    EXPECT_EQ(changeRandomBGSOUND::PickIndex(0, 0.5f), -1);
    EXPECT_EQ(changeRandomBGSOUND::PickIndex(1, 0.99f), 0);
    EXPECT_EQ(changeRandomBGSOUND::PickIndex(2, 0.1f), 0);
    EXPECT_EQ(changeRandomBGSOUND::PickIndex(2, 0.9f), 1);
    EXPECT_EQ(changeRandomBGSOUND::PickIndex(3, 0.999f), 2);

    // Over several starts of the home, more than one tune plays, each quietly and looping.
    std::set<std::string> heard;
    // The choice may repeat from one start to the next, so eight starts are made and only two
    // different names are required.
    for (int i = 0; i < 8; ++i) {
        StartHome();
        auto* source = h.Get<eng::AudioSource>("BGMusic");
        ASSERT_TRUE(source->isPlaying());
        EXPECT_TRUE(source->loop);
        EXPECT_LT(source->volume, 0.5f);
        heard.insert(source->clip()->name());
    }
    EXPECT_GT(heard.size(), 1u);
}

// Runs without the home: a bare harness with physics and one body. Gravity is off, so the two
// pushes are all that changes its speed.
TEST(NudgedObject, IsPushedDownOnceAndUpASecondLater) {
    eng::testing::Harness h;
    h.engine().AddSubsystem<eng::Physics3D>();
    eng::GameObject& thing = h.scene().CreateObject("Nudged");
    thing.AddComponent<eng::BoxCollider>(glm::vec3(0.2f));
    auto& body = thing.AddComponent<eng::Rigidbody>();
    body.useGravity = false;
    thing.AddComponent<Moving>();
    h.Frames(3);
    EXPECT_LT(body.velocity().y, 0.0f);
    const float down = body.velocity().y;
    h.Seconds(0.5);
    // Exact equality holds because nothing acts on the body between the pushes.
    EXPECT_EQ(body.velocity().y, down);  // no second push yet
    h.Seconds(0.6);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f);  // the push up cancels the push down
    // Two more seconds would reveal a repeated cycle.
    h.Seconds(2.0);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f);  // once
}

}  // namespace
}  // namespace playtime_test
