/*
 * Runs the two gym workouts, each as a timed sequence behind a check of the sleep and hunger
 * meters. A press gives experience and starts the workout when both are high enough, or shows the
 * potion for a while when one is too low. The sequence hides the buttons, sets up its props, takes
 * the cost, waits, then gives the last experience and brings the buttons back.
 */
#include "game/interaction/GymWorkOut.h"

#include "engine/anim/Animator.h"
#include "game/core/Managers.h"
#include "game/economy/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"

namespace {
// Both checks compare strictly: at 30.5 a meter allows a workout, at 29.5 it brings up the hint.
// With one meter at exactly 30 and the other at 30 or more, neither check holds and the press does
// nothing.
constexpr float kNeeded = 30.0f;
// As high as the level needed, so a sleep value of 45 goes down to 15 and one just above 30 ends
// just above zero.
constexpr float kSleepCost = 30.0f;

void AddXp(float xp) {
    if (LevelManager* level = Managers::Level()) level->addXp(xp);
}
}  // namespace

GymWorkOut::GymWorkOut() {
    Expose("Run", &GymWorkOut::Run);
    Expose("PressTegici", &GymWorkOut::PressTegici);
}

bool GymWorkOut::Allowed() const {
    const PlayerManager* player = Managers::Player();
    return player && player->sleep && player->eat && player->sleep->value > kNeeded &&
           player->eat->value > kNeeded;
}

bool GymWorkOut::Refused() const {
    const PlayerManager* player = Managers::Player();
    return player && player->sleep && player->eat &&
           (player->sleep->value < kNeeded || player->eat->value < kNeeded);
}

// A full run brings 17 experience: 3 here, 7 when the sequence starts and 7 after the wait.
void GymWorkOut::Run() {
    if (Allowed()) {
        AddXp(3);
        StartSequence("RunSequence", RunSequence(runSeconds));
    } else if (Refused()) {
        StartSequence("PotionHint", PotionHint(hintSeconds));
    }
}

// Full weights training brings 13 experience: 3 here, 3 when the sequence starts and 7 after the
// wait.
void GymWorkOut::PressTegici() {
    if (Allowed()) {
        AddXp(3);
        StartSequence("WeightsSequence", WeightsSequence(weightsSeconds));
    } else if (Refused()) {
        StartSequence("PotionHint", PotionHint(hintSeconds));
    }
}

eng::Sequence GymWorkOut::RunSequence(float seconds) {
    // Hidden for the whole workout, so that no second one is started from the icons while this one
    // runs.
    ShowButtons(false);
    if (Character) {
        Character->transform.SetPosition(GymRun);
        Character->transform.SetEulerAngles(GymRunRotation);
    }
    if (CameraGym) {
        CameraGym->transform.SetEulerAngles(CameraGymRotatioRun);
        CameraGym->transform.SetPosition(CameraGymPositionRun);
    }
    if (Traka) Traka->SetActive(true);
    AddXp(7);
    PlayPet("traka");
    // Paid before the wait, so a workout that is cut short has already cost its sleep; the last 7
    // experience come only after the full time.
    PayTheWorkout();
    co_await eng::WaitSeconds(seconds);
    AddXp(7);
    PlayPet("1_Idle");
    if (Traka) Traka->SetActive(false);
    // Back for the next workout (the gym stands in the living room, so it would otherwise be
    // spent until the next start).
    ShowButtons(true);
}

eng::Sequence GymWorkOut::WeightsSequence(float seconds) {
    ShowButtons(false);
    if (Tegovi1) Tegovi1->SetActive(true);
    if (Tegovi2) Tegovi2->SetActive(true);
    AddXp(3);
    PayTheWorkout();
    PlayPet("DizeTegove");
    co_await eng::WaitSeconds(seconds);
    AddXp(7);
    if (Tegovi1) Tegovi1->SetActive(false);
    if (Tegovi2) Tegovi2->SetActive(false);
    PlayPet("1_Idle");
    ShowButtons(true);
}

eng::Sequence GymWorkOut::PotionHint(float seconds) {
    if (MaxPotion) MaxPotion->SetActive(true);
    co_await eng::WaitSeconds(seconds);
    if (MaxPotion) MaxPotion->SetActive(false);
}

void GymWorkOut::PayTheWorkout() {
    PlayerManager* player = Managers::Player();
    if (!player) return;
    if (player->play) player->play->IncPlayValue();
    if (player->sleep) {
        player->sleep->value -= kSleepCost;
        player->sleep->SetSlider();
        // The percentage too, or it would show the old value until the meter's next step.
        player->sleep->SetPercentageText();
    }
    // Comes last, so that the save sees the new play and sleep values.
    player->AutoSave();
}

// Switches both icons together, because either workout has to block the other as well as itself.
void GymWorkOut::ShowButtons(bool shown) {
    if (TegIcon) TegIcon->SetActive(shown);
    if (TrakaIcon) TrakaIcon->SetActive(shown);
}

// Without a player or animator nothing plays, but the sequences carry on with their waits,
// experience and props.
void GymWorkOut::PlayPet(const char* state) {
    PlayerManager* player = Managers::Player();
    if (player && player->anim) player->anim->Play(state);
}
