#pragma once
// The real home scene and the real mini-game scenes on the test harness, with the services a
// mini-game reads (input, 2D physics, animation), and a small player of the colour circle.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/colourcircle/GameManager.h"
#include "game/minigames/colourcircle/Picker.h"
#include "game/minigames/colourcircle/Spin.h"
#include "game/needs/SleepManager.h"
#include "tests/game/home/HomeFixture.h"

namespace playtime_test {

class PlaytimeFixture : public home_test::HomeFixture {
  public:
    PlaytimeFixture() {
        input = &h.engine().AddSubsystem<eng::Input>();
        h.engine().AddSubsystem<eng::Physics2D>();
        h.engine().AddSubsystem<eng::AnimationSystem>();
    }

    int Scene() { return h.engine().scenes().ActiveSceneNumber(); }

    // A key goes down in one frame and up in the next: a tap to a game that reads any key.
    void TapKey() {
        input->InjectKey(eng::KeyCode::Space, true);
        h.Frames(1);
        input->InjectKey(eng::KeyCode::Space, false);
        h.Frames(1);
    }
    void HoldBack(int frames) {
        input->InjectKey(eng::kBackKey, true);
        h.Frames(frames);
        input->InjectKey(eng::kBackKey, false);
        h.Frames(1);
    }

    // From a home with `coins` saved (a later run, the pet rested), through the console's panel
    // and the named launcher into the game of `scene`, and lets it start. Wrap the call in
    // ASSERT_NO_FATAL_FAILURE: a failed step ends the helper only.
    void EnterFromHome(int coins, const std::string& launcher, int scene) {
        SetLaterRun(0);
        h.store().SetInt(PrefsKeys::coins, coins);
        StartHome();
        Managers::Player()->sleep->value = 60;
        h.Get<ConsoleTap>("ConsoleTv")->OnPointerDown();
        ASSERT_TRUE(Shown("MiniGamePanel"));
        ASSERT_TRUE(Interactable(launcher));
        h.Get<eng::Button>(launcher)->Click();
        h.Seconds(0.5);
        ASSERT_EQ(Scene(), scene);
        h.Frames(2);
    }

    // Loads the colour circle and lets it start.
    void StartCircle() {
        h.engine().LoadSceneNow(MiniGameScenes::ColourCircle);
        h.Frames(2);
    }

    eng::Input* input = nullptr;
};

// Plays the colour circle as a careful player: watches the pointer and taps while the wanted
// sector is under it. Reads only the game's own objects.
class CirclePlayer {
  public:
    explicit CirclePlayer(eng::testing::Harness& h, PlaytimeFixture& f) : h_(h), f_(f) {}

    colourcircle::Picker& picker() { return *h_.scene().FindComponent<colourcircle::Picker>(); }
    colourcircle::Spin& spin() { return *h_.scene().FindComponent<colourcircle::Spin>(); }
    colourcircle::GameManager& game() { return *colourcircle::GameManager::instance; }

    // Waits (at most `seconds`) for the wanted sector to be under the pointer, then taps.
    // False when it never came or the game is no longer being played.
    bool TapRight(double seconds = 3.0) {
        for (double t = 0; t < seconds; t += eng::testing::Harness::kFrame) {
            if (!Playing()) return false;
            if (picker().currentID == picker().choosenID && picker().trueArea) {
                f_.TapKey();
                return true;
            }
            h_.Frames(1);
        }
        return false;
    }
    // Waits for a wrong sector under the pointer, then taps.
    bool TapWrong(double seconds = 3.0) {
        for (double t = 0; t < seconds; t += eng::testing::Harness::kFrame) {
            if (!Playing()) return false;
            if (picker().currentID != picker().choosenID) {
                f_.TapKey();
                return true;
            }
            h_.Frames(1);
        }
        return false;
    }
    bool Playing() {
        return colourcircle::GameManager::CurrentState() ==
               colourcircle::GameManager::GameState::Playing;
    }

  private:
    eng::testing::Harness& h_;
    PlaytimeFixture& f_;
};

}  // namespace playtime_test
