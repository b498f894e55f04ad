#pragma once
// The archery scene on the test harness (with the 3D world), and a small archer of its own: it
// reads the bow and the target, works out a drag that sends the arrow into the middle ring and
// plays it through the pointer, as a player's finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/fx/SeededRandom.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "game/minigames/archery/bowAndArrow.h"
#include "game/minigames/archery/rotateArrow.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace archery_test {

using archery::bowAndArrow;
using archery::rotateArrow;
using State = archery::bowAndArrow::GameStates;

class ArcheryFixture : public playtime_test::PlaytimeFixture {
  public:
    ArcheryFixture() { h.engine().AddSubsystem<eng::Physics3D>(); }

    eng::testing::Harness& harness() { return h; }

    void StartArchery() {
        h.engine().LoadSceneNow(MiniGameScenes::Archery);
        h.Frames(2);
    }
    bowAndArrow& bow() { return *h.scene().FindComponent<bowAndArrow>(); }
    void Click(const std::string& button) {
        h.Get<eng::Button>(button)->Click();
        h.Frames(1);
    }
    void Play() { Click("PlayButton"); }
    // The arrow waiting on the bow (null while one flies or fades).
    eng::GameObject* ArrowOnBow() {
        eng::GameObject* a = h.scene().Find("arrow");
        return a && !bow().arrowShot ? a : nullptr;
    }
    // The screen point over a point of the arrows' plane.
    glm::vec2 ScreenOf(glm::vec2 world) {
        const glm::vec3 s = eng::Camera::Main(h.scene())->WorldToScreenPoint({world, 0.0f});
        return {s.x, s.y};
    }
    // Press at a point of the arrows' plane, hold for a few frames, let go there.
    void Drag(glm::vec2 world, int holdFrames = 3) {
        const glm::vec2 at = ScreenOf(world);
        input->SetPointer(true, at);
        h.Frames(holdFrames);
        input->SetPointer(false, at);
        h.Frames(1);
    }
    // Waits until the next arrow is on the bow or the game is over; false after `seconds`.
    bool WaitForNextArrow(double seconds = 8.0) {
        for (double t = 0; t < seconds; t += eng::testing::Harness::kFrame) {
            if (bow().gameState != State::game) return true;
            if (ArrowOnBow()) return true;
            h.Frames(1);
        }
        return false;
    }
    // A shot straight down into the ground just before the bow.
    void ShootIntoTheGround() {
        const glm::vec3 b = bow().transform().GetPosition();
        Drag({b.x, b.y + 1.2f});
    }
};

// Aims for the middle of the target: it tries drags, follows each arrow's flight in its head
// as the physics would (gravity, 0.02 s steps) and takes the one whose head meets the target's
// face nearest the bull's-eye; what it saw of its last hit corrects the next aim. Its finger
// lets go up to `wobble` world units off the point it meant (a seeded, repeatable wobble), so
// not every arrow is a bull's-eye and a game comes to its end.
class Archer {
  public:
    explicit Archer(ArcheryFixture& f, float wobble = 0.0f) : f_(f), wobble_(wobble) {}

    // One shot; returns the points it scored (0 for a miss, -1 when nothing happened).
    int Shoot() {
        bowAndArrow& bow = f_.bow();
        const glm::vec3 b = bow.transform().GetPosition();
        const glm::vec3 t = bow.target->transform.GetPosition();
        const glm::vec2 aim =
            BestDrag({b.x, b.y}, {t.x, t.y}) +
            glm::vec2(shake_.Range(-wobble_, wobble_), shake_.Range(-wobble_, wobble_));
        const int scoreBefore = bow.score;
        rotateArrow* flight =
            f_.ArrowOnBow() ? f_.ArrowOnBow()->GetComponent<rotateArrow>() : nullptr;
        if (!flight) return -1;
        f_.Drag(aim);
        eng::ObjectRef arrow = f_.harness().scene().Find("arrow");
        // Follow the shot until it sticks or is caught.
        for (int i = 0; i < 600 && arrow && !arrow->GetComponent<rotateArrow>()->collisionOccurred;
             ++i)
            f_.harness().Frames(1);
        if (arrow && arrow->GetComponent<rotateArrow>()->collisionOccurred) {
            bias_ += (arrow->GetComponent<rotateArrow>()->lastHeight - kWanted) * 0.6f;
        }
        const int points = bow.score - scoreBefore;
        if (!f_.WaitForNextArrow()) return -1;
        return points;
    }

  private:
    static constexpr float kWanted = -0.095f;  // the middle of the bull's-eye band

    // Where the head of a shot of draw `length` at `degrees` meets the target's face (height
    // above the target's centre); a large value when it never gets there.
    static float HitHeight(glm::vec2 bow, glm::vec2 target, float length, float degrees) {
        const float a = glm::radians(degrees);
        const glm::vec2 dir{std::cos(a), std::sin(a)};
        glm::vec2 p = bow + dir * (0.7f - length);
        glm::vec2 v = dir * (length * 25.0f);
        const float face = target.x - 0.35f;
        for (int step = 0; step < 400; ++step) {
            v.y -= 9.81f * 0.02f;
            p += v * 0.02f;
            const glm::vec2 head = p + glm::normalize(v) * 0.8f;
            if (head.x >= face) return head.y - target.y;
            if (head.y < -4.6f) break;
        }
        return 100.0f;
    }

    glm::vec2 BestDrag(glm::vec2 bow, glm::vec2 target) const {
        float best = 1e9f, bestLength = 1.0f, bestAngle = 0.0f;
        for (float length = 0.6f; length <= 1.0f; length += 0.05f)
            for (float degrees = -30.0f; degrees <= 70.0f; degrees += 0.1f) {
                const float miss =
                    std::fabs(HitHeight(bow, target, length, degrees) - (kWanted - bias_));
                // A flatter shot breaks ties: it is steadier.
                const float cost = miss + 0.0005f * std::fabs(degrees);
                if (cost < best) best = cost, bestLength = length, bestAngle = degrees;
            }
        const float a = glm::radians(bestAngle);
        return bow - glm::vec2(std::cos(a), std::sin(a)) * (bestLength * 3.0f);
    }

    ArcheryFixture& f_;
    float wobble_;
    eng::SeededRandom shake_{17};
    float bias_ = 0.0f;
};

}  // namespace archery_test
