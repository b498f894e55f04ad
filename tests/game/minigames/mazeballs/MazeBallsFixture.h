#pragma once
// Maze balls on the test harness: the playtime services plus the 3D world and the mixer, and a
// small player of the game that reads the obstacles on the lane and steers with the arrow keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/minigames/mazeballs/BallControl.h"
#include "game/minigames/mazeballs/GameController1.h"
#include "game/minigames/mazeballs/ObstacleMove.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace mazeballs_test {

using mazeballs::GameController1;

class MazeFixture : public playtime_test::PlaytimeFixture {
  public:
    MazeFixture() {
        h.engine().AddSubsystem<eng::Physics3D>();
        mixer = &h.engine().AddSubsystem<eng::AudioMixer>();
    }

    // Loads maze balls at its mode screen.
    void StartMazeBalls() {
        h.engine().LoadSceneNow(MiniGameScenes::MazeBalls);
        h.Frames(2);
    }
    // Picks a mode on the mode screen, as the player does.
    void Choose(int mode) {
        h.Get<eng::Button>(mode == 0 ? "MazeButton" : "BallsButton")->Click();
        h.Frames(1);
    }
    GameController1& game() { return *h.scene().FindComponent<GameController1>(true); }
    eng::GameObject& player() { return *h.Find("Player"); }
    float playerX() { return player().transform.GetPosition().x; }
    int Obstacles() {
        return static_cast<int>(h.scene().FindComponents<mazeballs::ObstacleMove>().size());
    }

    eng::AudioMixer* mixer = nullptr;
};

// What an obstacle covers on the floor: its colliders' extents across (x) and along (z).
struct Footprint {
    float x0, x1, z0, z1;
};

inline std::vector<Footprint> FootprintsOnTheLane(const eng::Scene& scene) {
    std::vector<Footprint> out;
    for (mazeballs::ObstacleMove* o : scene.FindComponents<mazeballs::ObstacleMove>()) {
        for (eng::Collider* c : o->gameObject().GetComponentsInChildren<eng::Collider>()) {
            const eng::ColliderShape shape = c->Shape();
            const glm::vec3 at = c->transform().GetPosition();
            const glm::vec3 scale = c->transform().GetLossyScale();
            glm::vec2 half{0.0f};
            if (shape.kind == eng::ColliderShape::Kind::Box)
                half = {shape.size.x * scale.x * 0.5f, shape.size.z * scale.z * 0.5f};
            else
                half = glm::vec2(shape.radius * std::max(scale.x, scale.z));
            out.push_back({at.x - half.x, at.x + half.x, at.z - half.y, at.z + half.y});
        }
    }
    return out;
}

// Plays as a careful child would: looks at what comes down the lane, finds a way across and
// along it that stays clear of everything (moving no faster than the ball rolls), and takes its
// first step: with a finger held on the screen and dragged sideways, or with the arrow keys.
// Reads only the game's objects; sends only input.
class MazeBallsPlayer {
  public:
    enum class Steering { Drag, Keys };
    MazeBallsPlayer(eng::testing::Harness& h, MazeFixture& f, Steering steering = Steering::Drag)
        : h_(h), f_(f), steering_(steering) {}

    // Plays until `seconds` of play have passed or the game is over; true when still playing.
    bool PlayFor(double seconds) {
        const double end = f_.game().SecondsPlayed() + seconds;
        while (f_.game().SecondsPlayed() < end && !GameController1::gameOver) {
            Steer();
            h_.Frames(1);
        }
        Hold(false, false);
        Lift();
        return !GameController1::gameOver;
    }

  private:
    static constexpr float kMargin = 0.1f;     // kept clear around the ball
    static constexpr float kCell = 0.1f;       // across the lane
    static constexpr float kStep = 1.0f / 20;  // seconds of one planned step
    static constexpr int kMaxSteps = 160;      // 8 s ahead at most
    static constexpr float kSight = 9.5f;      // from the ball to the far end of the lane

    struct Plan {
        int here = 0, choice = 0;
        float target = 0.0f;       // the chosen column's x
        int lasts = 0, steps = 0;  // steps the best way lasts, of those looked ahead
    };

    // A wide berth when there is a way with it, a narrower one when not.
    void Steer() {
        Plan best;
        for (float margin : {kMargin, kMargin * 0.5f, 0.0f}) {
            const Plan plan = Search(margin);
            if (margin == kMargin || plan.lasts > best.lasts) best = plan;
            if (best.lasts >= best.steps) break;
        }
        if (steering_ == Steering::Drag) {
            DragTo(best.target);
            return;
        }
        // The key towards that column stays held until the plan turns or stops.
        Hold(best.choice > best.here, best.choice < best.here);
    }

    // Where on the screen a point of the lane beside the ball is (the drag follows the finger
    // at the ball's depth).
    glm::vec2 ScreenBeside(float x) {
        glm::vec3 at = f_.player().transform.GetPosition();
        at.x = x;
        const glm::vec3 s = eng::Camera::Main(h_.scene())->WorldToScreenPoint(at);
        return {s.x, s.y};
    }
    void DragTo(float x) {
        if (!pressed_) {
            // The finger goes down on the ball itself, then follows the plan.
            f_.input->SetPointer(true, ScreenBeside(f_.playerX()));
            pressed_ = true;
            return;
        }
        f_.input->MovePointer(ScreenBeside(x));
    }
    void Lift() {
        if (pressed_) f_.input->SetPointer(false, ScreenBeside(f_.playerX()));
        pressed_ = false;
    }

    Plan Search(float margin) {
        const auto& ball = *f_.player().GetComponent<mazeballs::BallControl>();
        const float r = f_.player().GetComponent<eng::SphereCollider>()->radius + margin;
        const glm::vec3 at = f_.player().transform.GetPosition();
        const float speed = GameController1::moveSpeed;
        const std::vector<Footprint> prints = FootprintsOnTheLane(h_.scene());
        const int cells = static_cast<int>(std::round(2 * ball.laneHalfWidth / kCell)) + 1;
        const auto xOf = [&](int c) { return -ball.laneHalfWidth + kCell * c; };
        // How far the obstacles will have come after t seconds: faster from the next level on.
        const GameController1& game = f_.game();
        const float rise = game.levelStartTime + game.levelJump - game.SecondsPlayed();
        const bool rises = GameController1::currentLevel < GameController1::kMaxLevel;
        const auto travelled = [&](float t) {
            if (!rises || t <= rise) return speed * t;
            return speed * rise + (speed + 0.6f) * (t - rise);
        };
        // Far enough ahead to see everything already on the lane come by.
        std::vector<float> distance;
        for (int step = 0; step <= kMaxSteps; ++step) {
            distance.push_back(travelled(static_cast<float>(step) * kStep));
            if (distance.back() > kSight) break;
        }
        const int steps = static_cast<int>(distance.size()) - 1;
        // For each column, the distances travelled while an obstacle overlaps the ball there.
        std::vector<std::vector<std::pair<float, float>>> windows(cells);
        for (int c = 0; c < cells; ++c)
            for (const Footprint& f : prints)
                if (xOf(c) > f.x0 - r && xOf(c) < f.x1 + r)
                    windows[c].emplace_back(f.z0 - (at.z + r), f.z1 - (at.z - r));
        const auto freeAt = [&](int c, int step) {
            const float d = distance[step];
            for (auto [d0, d1] : windows[c])
                if (d >= d0 && d <= d1) return false;
            return true;
        };
        // From the horizon back: how many steps a ball in column c at a step can still last.
        const float rolls = steering_ == Steering::Drag ? ball.dragSpeed : ball.keySpeed;
        const int reach = static_cast<int>(rolls * kStep / kCell);  // cells per step
        std::vector<int> lasts(cells, steps), next(cells);
        for (int step = steps - 1; step >= 1; --step) {
            for (int c = 0; c < cells; ++c) {
                int best = 0;
                if (freeAt(c, step))
                    for (int d = -reach; d <= reach; ++d)
                        if (c + d >= 0 && c + d < cells) best = std::max(best, lasts[c + d] + 1);
                next[c] = std::min(best, steps);
            }
            lasts.swap(next);
        }
        // The first step: the longest lasting, then the shortest move.
        const int here = static_cast<int>(std::round((at.x + ball.laneHalfWidth) / kCell));
        int choice = here, bestLast = -1;
        for (int d = 0; d <= reach; ++d)
            for (int c : {here - d, here + d}) {
                if (c < 0 || c >= cells) continue;
                if (lasts[c] > bestLast) {
                    bestLast = lasts[c];
                    choice = c;
                }
            }
        return {here, choice, xOf(choice), bestLast, steps};
    }

    void Hold(bool right, bool left) {
        if (right != right_) f_.input->InjectKey(eng::KeyCode::RightArrow, right);
        if (left != left_) f_.input->InjectKey(eng::KeyCode::LeftArrow, left);
        right_ = right;
        left_ = left;
    }

    eng::testing::Harness& h_;
    MazeFixture& f_;
    Steering steering_;
    bool right_ = false, left_ = false;
    bool pressed_ = false;
};

}  // namespace mazeballs_test
