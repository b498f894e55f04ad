#pragma once
// The clock levels on the test harness (the real scene, reading the shipped level files), and a
// small player of the game's own: it reads the clocks on screen, plans an order that wins with
// the level check's search, waits until the current hand points at the next clock and taps.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/clocklevels/ClockControl.h"
#include "game/minigames/clocklevels/ClockRules.h"
#include "game/minigames/clocklevels/GameManagerData.h"
#include "game/minigames/clocklevels/LevelCheck.h"
#include "game/minigames/clocklevels/LevelControl.h"
#include "game/minigames/clocklevels/LevelLibrary.h"
#include "game/minigames/clocklevels/Pont.h"
#include "game/minigames/clocklevels/UiControl.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace clock_test {

class ClockFixture : public playtime_test::PlaytimeFixture {
  public:
    ClockFixture() {
        clocklevels::LevelLibrary::folderOverride = PET_SOURCE_DIR "/data/clocklevels";
    }

    // Loads the clock levels and lets the scene start (the level list shows).
    void StartClocks() {
        h.engine().LoadSceneNow(MiniGameScenes::ClockLevels);
        h.Frames(2);
    }
    clocklevels::LevelControl& control() {
        return *h.scene().FindComponent<clocklevels::LevelControl>(true);
    }
    clocklevels::UiControl& ui() { return *h.scene().FindComponent<clocklevels::UiControl>(true); }
    clocklevels::Pont& point() { return *h.scene().FindComponent<clocklevels::Pont>(true); }
    clocklevels::GameManagerData& data() { return clocklevels::GameManagerData::Shared(); }
    clocklevels::UiControl::ScreenState state() { return ui().state(); }
};

class ClockPlayer {
  public:
    ClockPlayer(eng::testing::Harness& h, ClockFixture& f) : h_(h), f_(f) {}

    // Plays the level now on screen to its end; true when it was won.
    bool PlayLevel() {
        const int level = f_.control().Level;
        for (int flights = 0; flights < 40; ++flights) {
            if (f_.state() != clocklevels::UiControl::ScreenState::Playing) break;
            if (!FlyToNext()) return false;
        }
        return f_.state() == clocklevels::UiControl::ScreenState::Won ||
               f_.data().currenLevel == level + 1;
    }

    // Aims at the next clock of a winning order, taps, and waits for the landing.
    bool FlyToNext() {
        clocklevels::LevelControl& control = f_.control();
        const std::vector<clocklevels::ClockControl*> clocks = control.Clocks();
        std::vector<clocklevels::ClockSpot> spots;
        unsigned standing = 0;
        int from = -1;
        for (std::size_t i = 0; i < clocks.size(); ++i) {
            const glm::vec3 p = clocks[i]->transform().GetPosition();
            spots.push_back({{p.x, p.y}, clocks[i]->TriggerRadius()});
            if (clocks[i]->gameObject().activeSelf()) standing |= 1u << i;
            if (clocks[i] == control.currenClock) from = static_cast<int>(i);
        }
        if (from < 0) return false;
        const std::vector<int> order = clocklevels::WinningOrder(spots, from, standing);
        if (order.empty()) return false;
        clocklevels::ClockControl& current = *control.currenClock;
        const clocklevels::ClockSpot& target = spots[static_cast<std::size_t>(order.front())];
        const glm::vec2 gap = target.position - spots[static_cast<std::size_t>(from)].position;
        const float halfAngle = glm::degrees(std::asin(
            std::min(1.0f, (target.radius + clocklevels::rules::kPointRadius) / glm::length(gap))));
        const float tolerance = std::max(halfAngle - 4.0f, 1.5f);
        const float wanted = glm::degrees(std::atan2(-gap.x, gap.y));
        const int score = control.score;
        for (int frame = 0; frame < 60 * 10; ++frame) {
            if (f_.state() != clocklevels::UiControl::ScreenState::Playing) return false;
            float error = std::fmod(current.HandAngle() - wanted + 540.0f, 360.0f) - 180.0f;
            if (std::abs(error) < tolerance) {
                f_.TapKey();
                for (int wait = 0; wait < 60 * 6 && f_.point().gameObject().activeSelf(); ++wait)
                    h_.Frames(1);
                return control.score == score + 1;
            }
            h_.Frames(1);
        }
        return false;
    }

  private:
    eng::testing::Harness& h_;
    ClockFixture& f_;
};

}  // namespace clock_test
