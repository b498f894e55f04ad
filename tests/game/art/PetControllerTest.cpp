// The pet's state machine: every state and parameter the game plays or sets, reactions that go
// back to idle, events that reach the pet's sound hooks, and idle poses that show the pet's needs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "game/art/PetBuilder.h"
#include "game/art/PetController.h"
#include "game/art/PetPoses.h"
#include "game/art/PetRig.h"
#include "game/art/PetVoice.h"
#include "game/interaction/CharacterSoundPlayer.h"

namespace {

// Every state the game plays on the pet or compares its current state with.
const char* const kVocabulary[] = {
    "1_Idle",
    "2_2_brani_se",
    "03_2_leva",
    "3_Dodirene_noga",
    "5_12_kad_se_udari_na_desno",
    "5_21_kad_se_udari_na_levo_N",
    "7_Hoce_u_wc",
    "8_Kad_je_sit",
    "9_Namestaj",
    "10_2_zvace 1",
    "10_Izadje_iz_wc",
    "12_2_Njise",
    "13_Kupa_se",
    "14_Idle_tuzan",
    "15_1_Udari_u_vugla",
    "15_2_Kad_padne",
    "16_Ljuti_se",
    "018_5_spava",
    "18_2_Spava",
    "19_Odeca_prom",
    "20_Spava_mu_se",
    "21_Kad_ustane",
    "23_Zvace_proguta",
    "24_Zeva",
    "024_twist",
    "level up",
    "25_slusa",
    "slusa",
    "Prica",
    "prica",
    "pisa i ljuti se",
    "wc",
    "DizeTegove",
    "traka",
    "Gitara",
    "bubnjevi dolaze",
    "bubnjevi odlaze",
    "tufko svira 1",
    "tufko svira 2",
    "ksilofon udarac1",
    "ksilofon udarac2",
    "ksilofon ajdl",
    "15_Kad_se_udari",
    "15_2_Padne_ustane",
    "bdsf",
};

// Looks states up by their exact text, the way the game plays them. A renamed state would leave
// callers asking for a name that is not there.
TEST(PetController, HoldsEveryStateTheGameNames) {
    const auto c = art::PetController();
    for (const char* name : kVocabulary)
        EXPECT_NE(c->FindState(name), nullptr) << name;
    // The default state is held as an index, so it is turned into a name through State().
    EXPECT_EQ(c->State(c->defaultState()).name, "1_Idle");
    // Names differ by case and blanks only where the game means different states.
    EXPECT_EQ(c->FindState("1_idle"), nullptr);
    EXPECT_EQ(c->FindState("10_2_zvace1"), nullptr);
}

TEST(PetController, HoldsEveryParameterWithItsType) {
    const std::map<std::string, eng::ParameterType> wanted = {
        {"Food", eng::ParameterType::Float},  {"Wc", eng::ParameterType::Float},
        {"Play", eng::ParameterType::Float},  {"Spavaj", eng::ParameterType::Float},
        {"Random", eng::ParameterType::Int},  {"noga", eng::ParameterType::Int},
        {"stomak", eng::ParameterType::Int},  {"zavrsioPisanje", eng::ParameterType::Int},
        {"toIdle", eng::ParameterType::Bool}, {"toLoveYou", eng::ParameterType::Bool},
    };
    const auto c = art::PetController();
    for (const auto& [name, type] : wanted) {
        // A missing parameter gives a negative index. The assertion has to stop there, since the
        // cast below would turn -1 into a huge position.
        const int i = c->ParameterIndex(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c->parameters()[static_cast<std::size_t>(i)].type, type) << name;
    }
}

// Events name their hook as text, which the compiler cannot check, so a misspelt hook would only
// show up as a missing sound. A bare sound player is enough to ask which names it knows.
TEST(PetController, EveryEventCallsAHookOfTheSoundPlayer) {
    const auto c = art::PetController();
    const CharacterSoundPlayer sounds;
    int events = 0;
    for (int i = 0; i < c->StateCount(); ++i) {
        for (const eng::AnimationEvent& e : c->State(i).events) {
            EXPECT_TRUE(sounds.HasOperation(e.operation)) << c->State(i).name << " " << e.operation;
            // Both ends are allowed: an event may sit right at the start or the end of the range.
            EXPECT_GE(e.time, 0.0);
            EXPECT_LE(e.time, 1.0);
            ++events;
        }
    }
    // Keeps the test from passing on a controller that has lost its events, when the inner loop
    // would check nothing.
    EXPECT_GT(events, 30);
}

TEST(PetController, EveryStateHasAPoseOfItsOwn) {
    const auto c = art::PetController();
    const auto library = art::PetPoseLibrary::BuiltIn();
    // Walks the controller's own states rather than the list above, so a newly added state needs a
    // pose even if nobody lists it here.
    for (int i = 0; i < c->StateCount(); ++i) {
        const std::string& name = c->State(i).name;
        // Never shown: a state only compared with, and the pass-through to idle.
        if (name == "bdsf" || name == "!_Idle") continue;
        // Asks the library directly, because evaluating a state without a pose quietly draws the
        // idle one and would hide the gap.
        EXPECT_TRUE(library->Has(name)) << name;
    }
}

// A pet with its state machine, its sound player and the pet's voice, and nothing else.
class PetOnStage : public ::testing::Test {
  protected:
    PetOnStage() {
        // Steps the animators each frame; without it no state would advance and no event would
        // fire.
        h.engine().AddSubsystem<eng::AnimationSystem>();
        eng::GameObject& pet = h.scene().CreateObject("Character");
        // The source, the sound player and the animator share one object: the animator's events
        // reach the player, and what it plays shows on this source, where the tests listen.
        source = &pet.AddComponent<eng::AudioSource>();
        // Hands over the function that turns a clip name into a clip, so the sounds come from the
        // pet's voice and not from files.
        pet.AddComponent<CharacterSoundPlayer>().LoadClips(art::PetVoiceClip);
        anim = &pet.AddComponent<eng::Animator>(art::PetController());
        // Gives the new components one frame to start before a test plays a state.
        h.Frames(1);
    }

    // The clips the pet starts over `seconds` of the state, in order: a clip that replaces the
    // source's clip, or a one-shot that joins it.
    std::vector<std::string> SoundsOf(const std::string& state, double seconds) {
        anim->Play(state);
        std::vector<std::string> heard;
        // The clip already on the source is the baseline and is not reported. Play comes before
        // this line, but the frames that fire the events come after it.
        const eng::AudioClip* last = source->clip().get();
        int shots = source->oneShotCount();
        // A part of a frame at the end is dropped, so a sound due right at the limit may be
        // missed; the cases leave room after their last sound.
        const int frames = static_cast<int>(seconds / eng::testing::Harness::kFrame);
        for (int i = 0; i < frames; ++i) {
            h.Frames(1);
            // Clips are told apart by address and looked at once a frame. The same clip started
            // again, or one replaced within a single frame, does not show in the list.
            if (source->clip().get() != last && source->clip()) {
                last = source->clip().get();
                heard.push_back(last->name());
            }
            // A one-shot leaves the source's clip as it is, so the entry names the clip it plays
            // over, not the one-shot itself. This needs a clip on the source when a one-shot
            // starts.
            if (source->oneShotCount() > shots) heard.push_back("+" + source->clip()->name());
            // Taken anew each frame, whether it rose or fell, so one rise is reported once and a
            // later one is still noticed.
            shots = source->oneShotCount();
        }
        return heard;
    }

    // Declared before the two pointers, which refer to components living in this harness's scene
    // and are valid only as long as it is.
    eng::testing::Harness h;
    eng::AudioSource* source = nullptr;
    eng::Animator* anim = nullptr;
};

TEST_F(PetOnStage, StatesCallTheirSoundsAtTheirMoments) {
    struct Case {
        const char* state;
        double seconds;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"23_Zvace_proguta", 2.0, {"Drink", "Drink1", "Drink2", "Drink3", "Drink4", "Drink11"}},
        {"5_12_kad_se_udari_na_desno", 0.8, {"Udarac1", "Anim_5"}},
        {"5_21_kad_se_udari_na_levo_N", 0.8, {"Udarac2", "Anim_5_2"}},
        {"8_Kad_je_sit", 1.5, {"Nonono"}},
        {"24_Zeva", 2.0, {"Anim20"}},
        {"16_Ljuti_se", 1.5, {"Anim_16"}},
        {"10_2_zvace 1", 1.0, {"Anim_10"}},
        {"18_2_Spava", 4.0, {"Anim_18_2"}},
        {"21_Kad_ustane", 2.0, {"Anim20", "Anim_1"}},
        {"level up", 2.0, {"Anim_1"}},
        {"15_2_Kad_padne", 2.5, {"Udarac1", "Anim_17"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Without this, a case that opens with the clip the last one ended on would lose its first
        // sound: "21_Kad_ustane" ends on Anim_1 and "level up" begins with it, so the address
        // would not change.
        source->SetClip(nullptr);
        EXPECT_EQ(SoundsOf(c.state, c.seconds), c.sounds);
    }
}

TEST_F(PetOnStage, WantingTheToiletWhinesOverWhatIsPlaying) {
    // Puts a known clip on the source first, both to be whined over and to give SoundsOf a name to
    // report.
    source->SetClip(art::PetVoiceClip("Anim_1"));
    source->Play();
    // A single "+Anim_1" means one one-shot joined in while Anim_1 stayed the source's clip; a
    // replacement would have been listed without the plus.
    EXPECT_EQ(SoundsOf("7_Hoce_u_wc", 1.0), std::vector<std::string>{"+Anim_1"});
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(PetOnStage, ReactionsReturnToIdle) {
    // The exceptions: states that lead somewhere other than idle when they end.
    const std::map<std::string, std::string> endsIn = {{"pisa i ljuti se", "wc"}};
    const auto c = art::PetController();
    for (int i = 0; i < c->StateCount(); ++i) {
        const eng::AnimatorState& s = c->State(i);
        // Looping states have no end of their own to return from; resting ones are checked in the
        // next test.
        if (s.loop) continue;
        SCOPED_TRACE(s.name);
        anim->Play(s.name);
        // The extra 0.05 seconds carries the animator past the end of the state, so the change has
        // happened by the time the name is read. It is also short enough that the next state has
        // barely begun.
        h.Seconds(s.length + 0.05);
        const auto it = endsIn.find(s.name);
        EXPECT_EQ(anim->GetCurrentStateName(), it == endsIn.end() ? "1_Idle" : it->second);
    }
}

TEST_F(PetOnStage, RestingStatesHoldUntilSomethingElseIsPlayed) {
    for (const char* name : {"1_Idle", "14_Idle_tuzan", "18_2_Spava", "018_5_spava", "wc",
                             "9_Namestaj", "25_slusa", "Gitara", "traka", "ksilofon ajdl"}) {
        SCOPED_TRACE(name);
        anim->Play(name);
        // Two full passes and a little more: a state that left at the end of its first or second
        // pass would be caught.
        h.Seconds(2.0 * anim->GetCurrentState()->length + 0.1);
        EXPECT_EQ(anim->GetCurrentStateName(), name);
    }
}

TEST_F(PetOnStage, TheMouthStaysOpenUntilTheFoodIsLetGo) {
    // Set before the state is played, as if left over from earlier. The pet still has its mouth
    // open after five seconds, so starting the state must clear the old value.
    anim->SetBool("toIdle", true);
    anim->Play("10_2_zvace 1");
    h.Seconds(5.0);
    EXPECT_EQ(anim->GetCurrentStateName(), "10_2_zvace 1");
    // The same call as above, now made while the state is running, which is when it counts; one
    // frame is enough for the change.
    anim->SetBool("toIdle", true);
    h.Frames(1);
    EXPECT_EQ(anim->GetCurrentStateName(), "1_Idle");
}

TEST_F(PetOnStage, ALongBellyRubEndsInOneMoreSwingForLove) {
    anim->Play("12_2_Njise");
    h.Frames(1);
    anim->SetBool("toLoveYou", true);  // set on release, after the rub's last swing began
    // Runs past the end of the first swing, which lasts 1.5 seconds. With the flag set the state
    // is entered again instead of ending.
    h.Seconds(1.5 + 0.05);
    EXPECT_EQ(anim->GetCurrentStateName(), "12_2_Njise");
    // The extra swing uses the flag up. That is why the next end, another 1.5 seconds on, leads to
    // idle and the rub does not go on for ever.
    EXPECT_FALSE(anim->GetBool("toLoveYou"));
    h.Seconds(1.5 + 0.05);
    EXPECT_EQ(anim->GetCurrentStateName(), "1_Idle");
}

TEST_F(PetOnStage, TheLevelUpWayBackPassesStraightToIdleAndTheLowerCaseIdleChangesNothing) {
    anim->Play("level up");
    // Lets the level-up state get under way, so that the way back interrupts it rather than
    // replacing it before it ran.
    h.Frames(3);
    anim->Play("!_Idle");
    // One frame has to be enough, because this state only passes on to idle and is not meant to be
    // seen.
    h.Frames(1);
    EXPECT_EQ(anim->GetCurrentStateName(), "1_Idle");

    anim->Play("25_slusa");
    // Names are matched with their case, so this finds no state, and playing it leaves the current
    // one running.
    anim->Play("1_idle");
    h.Frames(1);
    EXPECT_EQ(anim->GetCurrentStateName(), "25_slusa");
}

// The whole pet rig, posed after a frame with one need pressing.
art::PetPose IdlePoseWith(const char* need) {
    // Each call builds its own engine and pet, so every pose is taken at the same moment of the
    // same history and only the need differs.
    eng::testing::Harness h;
    h.engine().AddSubsystem<eng::AnimationSystem>();
    eng::GameObject& pet = art::BuildPet(h.scene(), nullptr);
    auto* anim = pet.GetComponent<eng::Animator>();
    // Lets the pet start before the need is set, so that starting up cannot overwrite the value.
    h.Frames(1);
    // A null need leaves all the parameters as the pet starts with them, which gives the calm pose
    // to compare with.
    if (need) anim->SetFloat(need, 1.0f);
    h.Seconds(1.4);  // a third into the idle pass: between two blinks
    EXPECT_EQ(anim->GetCurrentStateName(), "1_Idle");
    // Returned by value, since the rig goes away with the harness when this function ends.
    return pet.GetComponent<art::PetRig>()->currentPose();
}

// Compares the mouth and every part's offset, rotation and scale exactly. No tolerance is needed,
// as both poses come from the same steps; a difference of any size counts as a different pose.
bool SamePose(const art::PetPose& a, const art::PetPose& b) {
    if (a.expression.mouth != b.expression.mouth) return false;
    for (std::size_t i = 0; i < art::kPetPartCount; ++i) {
        const art::PartPose& p = a.parts[i];
        const art::PartPose& q = b.parts[i];
        if (p.offset != q.offset || p.rotation != q.rotation || p.scale != q.scale) return false;
    }
    return true;
}

TEST(PetIdle, EachPressingNeedShowsInTheIdlePose) {
    const art::PetPose calm = IdlePoseWith(nullptr);
    // Two calm runs have to match first. If they differed by chance, the checks below would pass
    // without the need showing at all.
    EXPECT_TRUE(SamePose(calm, IdlePoseWith(nullptr)));
    for (const char* need : {"Food", "Wc", "Play", "Spavaj"}) {
        SCOPED_TRACE(need);
        EXPECT_FALSE(SamePose(calm, IdlePoseWith(need)));
    }
}

}  // namespace
