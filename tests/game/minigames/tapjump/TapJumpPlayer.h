#pragma once
// Tap and jump on the test harness (the real scene with input, 2D physics, tweens and
// animation), and a small player of the game that reads the ball, the bars and the clock and
// taps at the screen as a careful player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/tapjump/TapJumpScene.h"
#include "game/minigames/tapjump/UIController.h"
#include "game/minigames/tapjump/barController.h"
#include "game/minigames/tapjump/playerController.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace tapjump_test {

using State = tapjump::playerController::playerStates;

class TapJumpFixture : public playtime_test::PlaytimeFixture {
  public:
    TapJumpFixture() { h.engine().AddSubsystem<eng::Tweens>(); }

    eng::testing::Harness& harness() { return h; }

    void StartTapJump() {
        h.engine().LoadSceneNow(MiniGameScenes::TapAndJump);
        h.Frames(2);
    }
    void Click(const std::string& button) {
        h.Get<eng::Button>(button)->Click();
        h.Frames(1);
    }
    // A press and release on the screen, in an empty part of the sky.
    void TapScreen() {
        input->SetPointer(true, {270.0f, 640.0f});
        h.Frames(1);
        input->SetPointer(false, {270.0f, 640.0f});
        h.Frames(1);
    }
    State state() const { return tapjump::playerController::currentState; }
    tapjump::UIController& ui() { return *h.scene().FindComponent<tapjump::UIController>(); }
    eng::GameObject& ball() { return *h.Find("Player"); }
    float ballY() { return ball().transform.GetPosition().y; }
    float cameraY() { return h.Find("Main Camera")->transform.GetPosition().y; }
};

// Plays by looking ahead: before each tap it works out where the ball would go (gravity, drag
// and the push of one tap, as the physics does them) and where the next group's bars would be at
// each moment, and taps to pass only when the whole way through the gap is open; otherwise it
// keeps the ball hovering below the bars.
class JumpPlayer {
  public:
    explicit JumpPlayer(TapJumpFixture& f) : f_(f) {}

    // Plays until the score reaches `score`, the ball dies or `seconds` pass. True when reached.
    bool PlayTo(int score, double seconds = 120.0) {
        for (double t = 0; t < seconds; t += 2 * eng::testing::Harness::kFrame) {
            if (f_.ui().inGameScore >= score) return true;
            if (f_.state() == State::dead) return false;
            if (ShouldTap()) {
                f_.TapScreen();
                // The push lands at the next physics step: look again once it has.
                f_.harness().Frames(1);
            } else
                f_.harness().Frames(2);
        }
        return f_.ui().inGameScore >= score;
    }

  private:
    struct Group {
        const tapjump::barController* bars;
        float y;
    };
    static constexpr float kBand = tapjump::BarThickness / 2 + tapjump::BallRadius;
    static constexpr float kMargin = 0.12f;

    // The lowest group whose bars the ball has not yet passed.
    std::optional<Group> NextGroup() const {
        std::optional<Group> best;
        const float y = f_.ballY();
        for (const tapjump::barController* bars :
             f_.harness().scene().FindComponents<tapjump::barController>(true)) {
            const float gy = bars->transform().GetPosition().y;
            if (gy + kBand + kMargin < y) continue;
            if (!best || gy < best->y) best = Group{bars, gy};
        }
        return best;
    }
    // Half the gap between the group's bars at scene time t, less the ball's radius.
    static float Room(const tapjump::barController& bars, double t) {
        const float w = static_cast<float>(std::sin(t * bars.speed)) / bars.distanceDivider;
        const float left = bars.Left_originalXPosition + w + tapjump::BarLength / 2;
        const float right = bars.Right_originalXPosition - w - tapjump::BarLength / 2;
        return (right - left) / 2 - tapjump::BallRadius;
    }

    bool ShouldTap() {
        const auto group = NextGroup();
        if (!group) return false;
        const auto* body = f_.ball().GetComponent<eng::Rigidbody2D>();
        const float y = f_.ballY();
        const float vy = body->velocity().y;
        const float bottom = group->y - kBand - kMargin;
        const float top = group->y + kBand + kMargin;
        const float nextBottom = group->y + tapjump::DistanceBetweenBarGroups - kBand - kMargin;

        // The way of one tap now, step by step, as the physics integrates it.
        const double dt = eng::Time::kFixedDeltaTime;
        const double now = f_.harness().engine().time().timeSinceLevelLoad() + dt;
        const float g = -9.81f * tapjump::BallGravityScale;
        float py = y;
        float pv = vy + tapjump::PlayerUpwardsForce * 100.0f * static_cast<float>(dt);
        float apex = py;
        bool entersBand = false;
        bool clears = false;
        bool blocked = false;
        for (int k = 0; k < 120 && (pv > 0 || py > bottom); ++k) {
            pv = (pv + g * static_cast<float>(dt)) /
                 (1.0f + static_cast<float>(dt) * tapjump::BallDrag);
            py += pv * static_cast<float>(dt);
            apex = std::max(apex, py);
            if (py > bottom && py < top) {
                entersBand = true;
                if (Room(*group->bars, now + k * dt) < kMargin) blocked = true;
            }
            if (py >= top) clears = true;
            if (pv < 0 && py < y - 3) break;
        }
        if (entersBand || clears) return clears && !blocked && apex < nextBottom;
        // Hovering below the bars: keep the ball from sinking.
        const float hover = group->y - 2.2f;
        return y < hover && vy < 0.5f;
    }

    TapJumpFixture& f_;
};

}  // namespace tapjump_test
