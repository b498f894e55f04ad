/*
 * Watches which sector is over the pointer, judges taps against the wanted one and picks the next
 * colour. Physics steps refresh currentID, and Update judges a tap by that last reading. A right
 * tap lowers the count and starts a new round; a wrong tap, or letting the wanted sector pass,
 * ends the game.
 */
#include "game/minigames/colourcircle/Picker.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/colourcircle/GameManager.h"
#include "game/minigames/colourcircle/MainMenu.h"
#include "game/minigames/colourcircle/SoundManager.h"
#include "game/minigames/colourcircle/Spin.h"
#include "game/minigames/kit/MiniGamePause.h"

namespace colourcircle {

ENG_STATIC_RESET(ColourCirclePicker) {
    Picker::seed = 2026;
}

void Picker::Start() {
    ShowCoins();
    CoinsNumber = Preferences::GetInt(PrefsKeys::CircleCoins, CoinsNumber);
    spin = scene().FindComponent<Spin>();
    colorList = {Color_ID_0, Color_ID_1, Color_ID_2, Color_ID_3};
    // The seed moves on with each start, so a reloaded scene draws a different run of colours:
    // 2026 first, then 2027.
    random_.Seed(seed++);
    // The sector under the pointer before the first pick, so that the first wanted colour is
    // never the one already there (it would pass away at the first turn of the wheel).
    if (const PickerID* sector = Probe()) currentID = sector->ID;
    PickNewColor();
}

// Casts straight up into the wheel's rim. A box directly below the wheel's centre has its outer
// edge at y 0.4 - 2.1 = -1.7, 0.65 above the pointer, so distance has to reach further than that.
// Gives null without physics, without a hit or when the hit object has no PickerID.
const PickerID* Picker::Probe() const {
    eng::Physics2D* physics = engine().GetSubsystem<eng::Physics2D>();
    if (!physics) return nullptr;
    const glm::vec3 origin = transform().GetPosition();
    const auto hit = physics->Raycast({origin.x, origin.y}, {0.0f, 1.0f}, distance);
    if (!hit || !hit->object) return nullptr;
    return hit->object->GetComponent<PickerID>();
}

void Picker::FixedUpdate() {
    if (!allowCheck) return;
    const PickerID* sector = Probe();
    // A miss keeps the last known sector and does not count as leaving it.
    if (!sector) return;
    currentID = sector->ID;
    if (currentID == choosenID) {
        // Remembers that the wanted sector has arrived. With 2 wanted, readings of 1, 2, 2, 3 set
        // this at the first 2 and lose at the 3.
        trueArea = true;
    } else if (trueArea) {
        // The wanted sector has passed under the pointer untapped.
        allowCheck = false;
        if (anim) anim->SetTrigger("Hide");
        if (GameManager::instance) GameManager::instance->GameOver();
        SoundManager::PlaySfx(soundFail);
    }
}

void Picker::Update() {
    const eng::Input* input = eng::Input::Find(engine());
    if (!input || !input->anyKeyDown() || MiniGamePause::IsPaused()) return;
    if (GameManager::CurrentState() != GameManager::GameState::Playing) return;
    Tap();
}

void Picker::Tap() {
    if (choosenID != currentID) {
        if (anim) anim->SetTrigger("Wrong");
        if (GameManager::instance) GameManager::instance->GameOver();
        SoundManager::PlaySfx(soundFail);
        return;
    }
    // Stops the passing check between rounds. PickNewColor turns it on again; after the last pick
    // it stays off, so the turning wheel can't fail a won game.
    allowCheck = false;
    // Lowered before PickNewColor, whose call to CorrectPick prints the new count.
    GameManager::SetCountDown(GameManager::CountDown() - 1);
    ++CoinsNumber;
    ShowCoins();
    Preferences::SetInt(PrefsKeys::CircleCoins, CoinsNumber);
    if (GameManager::CountDown() != 0) {
        if (anim) anim->SetTrigger("Correct");
        PickNewColor();
        if (spin) spin->ChangeDirection();
        SoundManager::PlaySfx(soundCorrect);
        SoundManager::PlaySfx("coin");
    } else {
        if (GameManager::instance) GameManager::instance->GameSuccess();
        if (anim) anim->SetTrigger("Wrong");
        if (MainMenu::instance)
            MainMenu::instance->CorrectPick(colorList[static_cast<std::size_t>(choosenID)]);
    }
}

void Picker::PickNewColor() {
    const auto count = static_cast<std::int32_t>(colorList.size());
    // With fewer than two colours the loop below might never find a different one.
    if (count < 2) return;
    // Draws until the colour differs from the sector under the pointer. With four colours, 0.6
    // gives 2.4, cut to 2; the remainder keeps the index in range even if the product reached 4.
    while (choosenID == currentID)
        choosenID = static_cast<std::int32_t>(random_.Next01() * static_cast<float>(count)) % count;
    // Left set, the next physics step would see an unwanted sector and take the new one as already
    // passed.
    trueArea = false;
    allowCheck = true;
    const eng::Color wanted = colorList[static_cast<std::size_t>(choosenID)];
    if (spritePicker) spritePicker->color = wanted;
    if (MainMenu::instance) MainMenu::instance->CorrectPick(wanted);
}

void Picker::ShowCoins() {
    if (Money) Money->text = std::to_string(CoinsNumber);
}

}  // namespace colourcircle
