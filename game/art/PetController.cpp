#include "game/art/PetController.h"

#include "engine/anim/Animator.h"

namespace art {
namespace {

struct StateSpec {
  const char *name;
  double seconds;
  bool loop;
};

// Looping states hold until the game plays another one; the others return to
// "1_Idle".
constexpr StateSpec kStates[] = {
    {"1_Idle", 4.0, true},
    {"2_2_brani_se", 1.5, false},
    {"03_2_leva", 1.2, false},
    {"3_Dodirene_noga", 1.2, false},
    {"5_12_kad_se_udari_na_desno", 0.8, false},
    {"5_21_kad_se_udari_na_levo_N", 0.8, false},
    {"7_Hoce_u_wc", 2.5, false},
    {"8_Kad_je_sit", 1.5, false},
    {"9_Namestaj", 3.0, true},
    {"10_2_zvace 1", 1.0, true},
    {"10_Izadje_iz_wc", 1.2, false},
    {"12_2_Njise", 1.5, false},
    {"13_Kupa_se", 2.0, true},
    {"14_Idle_tuzan", 4.0, true},
    {"15_1_Udari_u_vugla", 1.0, false},
    {"15_Kad_se_udari", 1.0, false},
    {"15_2_Kad_padne", 2.5, false},
    {"15_2_Padne_ustane", 2.5, false},
    {"16_Ljuti_se", 1.5, false},
    {"018_5_spava", 4.0, true},
    {"18_2_Spava", 4.0, true},
    {"19_Odeca_prom", 2.0, false},
    {"20_Spava_mu_se", 3.0, true},
    {"21_Kad_ustane", 2.0, false},
    {"23_Zvace_proguta", 2.0, false},
    {"24_Zeva", 2.0, false},
    {"024_twist", 3.0, false},
    {"level up", 2.0, false},
    {"25_slusa", 2.0, true},
    {"slusa", 2.0, true},
    {"Prica", 1.5, true},
    {"prica", 1.5, true},
    {"pisa i ljuti se", 1.5, false},
    {"wc", 3.0, true},
    {"DizeTegove", 2.0, true},
    {"traka", 1.0, true},
    {"Gitara", 2.0, true},
    {"bubnjevi dolaze", 1.5, false},
    {"bubnjevi odlaze", 1.5, false},
    {"tufko svira 1", 0.5, false},
    {"tufko svira 2", 0.6, false},
    {"ksilofon udarac1", 0.5, false},
    {"ksilofon udarac2", 0.5, false},
    {"ksilofon ajdl", 2.0, true},
    {"bdsf", 1.0, false},
};

} // namespace

std::shared_ptr<eng::AnimatorController> MakePetController() {
  auto c = std::make_shared<eng::AnimatorController>("Pet");
  for (const StateSpec &s : kStates) {
    eng::AnimatorState &state = c->AddState(s.name, s.seconds, s.loop);
    if (!s.loop)
      state.Then("1_Idle");
  }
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
  c->FindState("10_2_zvace 1")
      ->OnEnter([](eng::Animator &a, const eng::AnimatorState &) {
        a.SetBool("toIdle", false);
      });
  c->AddTransition("10_2_zvace 1", "1_Idle").WhenTrue("toIdle");
  return c;
}

std::shared_ptr<const eng::AnimatorController> PetController() {
  static const std::shared_ptr<const eng::AnimatorController> shared =
      MakePetController();
  return shared;
}

} // namespace art
