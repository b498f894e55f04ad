#pragma once
// The car dodge on the test harness, and a small player of it that reads the game's own objects
// (the player's car, the oncoming cars and coins) and steers with the arrow keys or the buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/minigames/cardodge/CarControl.h"
#include "game/minigames/cardodge/CarDodgeScene.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace cardodge_test {

using cardodge::CarControl;

class CarDodgeFixture : public playtime_test::PlaytimeFixture {
  public:
    eng::testing::Harness& harness() { return h; }
    void StartCarDodge() {
        h.engine().LoadSceneNow(MiniGameScenes::CarDodge);
        h.Frames(2);
    }
    CarControl& game() { return *h.scene().FindComponent<CarControl>(); }
    eng::GameObject& car() { return *h.Find("MainCar"); }
    // Removes the oncoming traffic, so that only what a test puts on the road meets the car.
    void ClearRoad() {
        for (const char* tag : {"protivnik", "novac"})
            for (eng::GameObject* o : h.scene().FindAllWithTag(tag))
                h.scene().Destroy(o);
        h.Frames(1);
    }
    // A "+1" marker (or any tagged trigger) laid on the road at a point.
    eng::GameObject& PutOnRoad(const std::string& tag, glm::vec2 at, glm::vec2 size = {7, 0.3f});
    void PressKey(eng::KeyCode key) {
        input->InjectKey(key, true);
        h.Frames(1);
        input->InjectKey(key, false);
        h.Frames(1);
    }
};

inline eng::GameObject& CarDodgeFixture::PutOnRoad(const std::string& tag, glm::vec2 at,
                                                   glm::vec2 size) {
    eng::GameObject& o = h.scene().CreateObject("Test" + tag);
    o.tag = tag;
    o.transform.localPosition = {at.x, at.y, 0.0f};
    auto& box = o.AddComponent<eng::BoxCollider2D>(size);
    box.isTrigger = true;
    return o;
}

// Plays as a careful driver: keeps out of the lane of the next car still to pass, and drives
// over coins when the way is clear. Steers with the arrow keys, or the buttons when asked.
class CarPlayer {
  public:
    CarPlayer(CarDodgeFixture& f, bool useButtons = false) : f_(f), buttons_(useButtons) {}

    static int LaneOf(float x) {
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (std::abs(cardodge::LaneX[i] - x) < std::abs(cardodge::LaneX[best] - x)) best = i;
        return best;
    }

    // One decision and one frame.
    void Step() {
        CarControl& g = f_.game();
        const int want = WantedLane();
        if (want < g.PozMain)
            Steer(false);
        else if (want > g.PozMain)
            Steer(true);
        else
            f_.harness().Frames(1);
    }
    // Plays until the score reaches `score` or the game ends (at most `seconds`).
    void PlayTo(int score, double seconds = 240.0) {
        for (double t = 0; t < seconds && CarControl::plusjedan < score; t += 1.0 / 60.0) {
            if (f_.game().phase() != CarControl::Phase::Driving) return;
            Step();
        }
    }
    void CollectCoins(int coins, double seconds = 240.0) {
        for (double t = 0; t < seconds && CarControl::CoinBroji < coins; t += 1.0 / 60.0) {
            if (f_.game().phase() != CarControl::Phase::Driving) return;
            Step();
        }
    }

  private:
    // The nearest thing with that tag still ahead of (or beside) the player's car.
    eng::GameObject* Next(const char* tag) {
        eng::GameObject* next = nullptr;
        float lowest = std::numeric_limits<float>::max();
        for (eng::GameObject* o : f_.harness().scene().FindAllWithTag(tag)) {
            const float y = o->transform.GetPosition().y;
            if (y < cardodge::PlayerY - cardodge::CarLength) continue;  // passed
            if (y < lowest) {
                lowest = y;
                next = o;
            }
        }
        return next;
    }
    int WantedLane() {
        const int here = f_.game().PozMain;
        eng::GameObject* car = Next("protivnik");
        const int danger = car ? LaneOf(car->transform.GetPosition().x) : -1;
        if (eng::GameObject* coin = Next("novac")) {
            const int lane = LaneOf(coin->transform.GetPosition().x);
            if (lane != danger) return Reachable(here, lane, danger);
        }
        if (here != danger) return here;
        return here == 0 ? 1 : here - 1;
    }
    // One lane towards `lane` unless that step is the danger lane.
    static int Reachable(int here, int lane, int danger) {
        if (lane == here) return here;
        const int step = here + (lane > here ? 1 : -1);
        return step == danger ? here : step;
    }
    void Steer(bool right) {
        if (buttons_) {
            f_.harness().Get<eng::Button>(right ? "RightButton" : "LeftButton")->Click();
            f_.harness().Frames(1);
        } else {
            f_.PressKey(right ? eng::KeyCode::RightArrow : eng::KeyCode::LeftArrow);
        }
    }

    CarDodgeFixture& f_;
    bool buttons_;
};

}  // namespace cardodge_test
