#include "game/art/PetController.h"

#include <vector>

#include "engine/anim/Animator.h"

namespace art {
namespace {

constexpr const char* kIdleState = "1_Idle";

// A sound hook of the pet's sound player, called at a moment of a state (0..1 of a pass).
struct Cue {
    double at;
    const char* hook;
};

struct StateSpec {
    const char* name;
    double seconds;
    bool loop;
    std::vector<Cue> cues;
};

// Looping states hold until the game plays another one; the others return to "1_Idle" when they
// end. States the touch reactions replay every frame of a drag (the slaps, the belly swing) make
// their sound a little after their start: an event at 0 would fire on every replay.
const std::vector<StateSpec>& States() {
    static const std::vector<StateSpec> states = {
        {kIdleState, 4.0, true, {}},
        {"2_2_brani_se", 1.5, false, {{0.05, "PlayAnim_2"}}},
        {"03_2_leva", 1.2, false, {{0.05, "PlayAnim_4"}}},
        {"3_Dodirene_noga", 1.2, false, {{0.05, "PlayAnim_3"}}},
        {"5_12_kad_se_udari_na_desno", 0.8, false, {{0.05, "_Udarac1"}, {0.25, "PlayAnim_5"}}},
        {"5_21_kad_se_udari_na_levo_N", 0.8, false, {{0.05, "_Udarac2"}, {0.25, "PlayAnim_5_2"}}},
        {"7_Hoce_u_wc", 2.5, false, {{0.1, "PlayAnim_6"}}},
        {"8_Kad_je_sit", 1.5, false, {{0.05, "Nonono1"}}},
        {"9_Namestaj", 3.0, true, {}},
        // Waits with the mouth open while a food is held; asks for it now and then.
        {"10_2_zvace 1", 3.0, true, {{0.02, "PlayAnim_10"}}},
        {"10_Izadje_iz_wc", 1.2, false, {{0.0, "popisulja"}, {0.15, "PlayAnim_6_2"}}},
        {"12_2_Njise", 1.5, false, {{0.1, "PlayAnim_12"}}},
        {"13_Kupa_se", 3.0, true, {{0.05, "PlayAnim_13"}}},
        {"14_Idle_tuzan", 4.0, true, {{0.45, "PlayAnim_14"}}},
        {"15_1_Udari_u_vugla", 1.0, false, {{0.02, "_Udarac3"}, {0.2, "PlayAnim_5_3"}}},
        {"15_Kad_se_udari", 1.0, false, {{0.02, "_Udarac3"}, {0.2, "PlayAnim_5_3"}}},
        {"15_2_Kad_padne", 2.5, false, {{0.02, "_Udarac1"}, {0.3, "PlayAnim_17"}}},
        {"15_2_Padne_ustane", 2.5, false, {{0.02, "_Udarac1"}, {0.3, "PlayAnim_17"}}},
        {"16_Ljuti_se", 1.5, false, {{0.05, "PlayAnim_16"}}},
        {"018_5_spava", 4.0, true, {{0.2, "PlayAnim_18_2"}}},
        {"18_2_Spava", 4.0, true, {{0.2, "PlayAnim_18_2"}}},
        {"19_Odeca_prom", 2.0, false, {{0.6, "PlayAnim_19"}}},
        {"20_Spava_mu_se", 5.0, true, {{0.35, "PlayAnim_20"}}},
        {"21_Kad_ustane", 2.0, false, {{0.3, "PlayAnim_20"}, {0.95, "PlayAnim_8"}}},
        // A bite, four chews as the mouth works, and a gulp as it swallows.
        {"23_Zvace_proguta",
         2.0,
         false,
         {{0.02, "PlayDrink"},
          {0.1, "PlayDrink1"},
          {0.3, "PlayDrink2"},
          {0.5, "PlayDrink3"},
          {0.7, "PlayDrink4"},
          {0.84, "PlayDrink11"}}},
        {"24_Zeva", 2.0, false, {{0.15, "PlayAnim_20"}}},
        {"024_twist", 3.0, false, {{0.0, "Dancing"}, {0.5, "Dancing"}}},
        {"level up", 2.0, false, {{0.1, "PlayAnim_1"}}},
        // The voice repeat plays the recording while the pet listens and talks.
        {"25_slusa", 2.0, true, {}},
        {"slusa", 2.0, true, {}},
        {"Prica", 1.5, true, {}},
        {"prica", 1.5, true, {}},
        {"pisa i ljuti se", 1.5, false, {{0.05, "PlayAnim_16"}}},
        {"wc", 3.0, true, {}},
        {"DizeTegove", 2.0, true, {{0.1, "PlayAnim_tegovi"}, {0.6, "PlayAnim_tegovi"}}},
        {"traka", 1.0, true, {{0.0, "Tezii"}}},
        // The instruments sound through their own components.
        {"Gitara", 2.0, true, {}},
        {"bubnjevi dolaze", 1.5, false, {}},
        {"bubnjevi odlaze", 1.5, false, {}},
        {"tufko svira 1", 0.5, false, {}},
        {"tufko svira 2", 0.6, false, {}},
        {"ksilofon udarac1", 0.5, false, {}},
        {"ksilofon udarac2", 0.5, false, {}},
        {"ksilofon ajdl", 2.0, true, {}},
        {"bdsf", 1.0, false, {}},
        // The level-5 celebration's way back: passes straight on to idle.
        {"!_Idle", 0.0, false, {}},
    };
    return states;
}

}  // namespace

std::shared_ptr<eng::AnimatorController> MakePetController() {
    auto c = std::make_shared<eng::AnimatorController>("Pet");
    for (const StateSpec& s : States()) {
        eng::AnimatorState& state = c->AddState(s.name, s.seconds, s.loop);
        if (!s.loop) state.Then(kIdleState);
        for (const Cue& cue : s.cues)
            state.Event(cue.at, cue.hook);
    }
    c->SetDefaultState(kIdleState);
    // Angry on the toilet goes back to sitting.
    c->FindState("pisa i ljuti se")->next = "wc";

    c->AddFloat("Food");
    c->AddFloat("Wc");
    c->AddFloat("Play");
    c->AddFloat("Spavaj");
    c->AddInt("Random");
    c->AddInt("noga");
    c->AddInt("stomak");
    c->AddInt("zavrsioPisanje");
    c->AddBool("toIdle");
    c->AddBool("toLoveYou");

    // The mouth stays open for a dragged food until the food is let go.
    c->FindState("10_2_zvace 1")->OnEnter([](eng::Animator& a, const eng::AnimatorState&) {
        a.SetBool("toIdle", false);
    });
    c->AddTransition("10_2_zvace 1", kIdleState).WhenTrue("toIdle");

    // After a long belly rub the pet, back at idle, swings once more for love; the swing uses
    // the wish up.
    c->FindState("12_2_Njise")->OnEnter([](eng::Animator& a, const eng::AnimatorState&) {
        a.SetBool("toLoveYou", false);
    });
    c->AddTransition(kIdleState, "12_2_Njise").WhenTrue("toLoveYou");
    return c;
}

std::shared_ptr<const eng::AnimatorController> PetController() {
    static const std::shared_ptr<const eng::AnimatorController> shared = MakePetController();
    return shared;
}

}  // namespace art
