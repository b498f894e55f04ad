#pragma once
// The circle shooter on the test harness, with presses that reach its colliders through the
// real pointer routing, and a small player of the game: it reads the circle, its marks and the
// launch point, foresees where a ball fired now would land, and taps when it would land in a
// hoop (or, to lose on purpose, on a burr).
#include <cmath>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/input/ScreenPosition.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "game/minigames/circleshooter/CircleShooterScene.h"
#include "game/minigames/circleshooter/RotateCircle.h"
#include "game/minigames/circleshooter/leftRIGHT.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace shooter_test {

class ShooterFixture : public playtime_test::PlaytimeFixture {
  public:
    ShooterFixture() {
        eng::Physics2D* world = h.engine().GetSubsystem<eng::Physics2D>();
        input->AddPicker([world](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
            auto hit = world->Pick(ray.origin, ray.direction);
            if (!hit) return std::nullopt;
            return eng::PickHit{hit->object, hit->distance};
        });
    }

    eng::testing::Harness& harness() { return h; }

    void StartShooter() {
        h.engine().LoadSceneNow(MiniGameScenes::CircleShooter);
        h.Frames(2);
    }
    circleshooter::RotateCircle& shooter() {
        return *h.scene().FindComponent<circleshooter::RotateCircle>();
    }

    // A press and release of the pointer at a screen point (pixels, origin bottom-left).
    void TapAt(glm::vec2 point) {
        input->SetPointer(true, point);
        h.Frames(1);
        input->SetPointer(false, point);
        h.Frames(1);
    }
    // A tap on the play area, away from every button: it fires when a shot is allowed.
    void TapToShoot() { TapAt({eng::Screen::width() * 0.5f, eng::Screen::height() * 0.3f}); }
    // A tap on a named object where the player sees it (an interface button, for example).
    void TapOn(const std::string& name) {
        const auto point = eng::ScreenPositionOf(*h.Find(name));
        ASSERT_TRUE(point.has_value()) << name;
        TapAt(*point);
    }
    void PressBack() {
        input->InjectKey(eng::kBackKey, true);
        h.Frames(1);
        input->InjectKey(eng::kBackKey, false);
        h.Frames(1);
    }
    // The balls in the scene, the switched-off template aside.
    int BallsInFlight() {
        int n = 0;
        for (eng::GameObject* o : h.scene().FindAllWithTag("Dobra"))
            n += o->activeInHierarchy() && !o->IsDestroyed();
        return n;
    }
    bool Over() { return Shown("RestartPanel"); }
    bool Moving() { return h.Get<eng::Animator>("CircleHolder")->IsName("Sway"); }
};

class ShooterPlayer {
  public:
    enum class Landing { Hoop, Burr, Core, Nothing };

    explicit ShooterPlayer(ShooterFixture& f) : f_(f) {}

    // Where a ball fired `frameLead` frames after the next would land, frame by frame as the
    // game moves it. With a `margin`, `wanted` is met only that much later and everything else
    // that much sooner (a careful player's doubt).
    Landing Foresee(int frameLead = 0, Landing wanted = Landing::Nothing, float margin = 0.0f) {
        using namespace circleshooter;
        RotateCircle& shooter = f_.shooter();
        eng::testing::Harness& h = f_.harness();
        const double dt = eng::testing::Harness::kFrame;
        const glm::vec3 launch = h.Find("Pucanj")->transform.GetPosition();
        eng::GameObject* holder = h.Find("CircleHolder");
        const auto* sway = holder->GetComponent<eng::Animator>();
        const bool swinging = sway->IsName("Sway");
        const glm::vec3 rest{0.0f, CircleY, 0.0f};
        for (int j = 1 + frameLead; j < 400; ++j) {
            const auto t = static_cast<float>(j * dt);
            const glm::vec2 ball{launch.x, launch.y + RotateCircle::kBallSpeed *
                                                          static_cast<float>((j - frameLead) * dt)};
            const float angle = glm::radians(shooter.Angle() + shooter.speed * t);
            glm::vec2 centre{rest.x, rest.y};
            if (swinging)
                centre.x += SwayOffset(sway->GetNormalizedTime() + j * dt / SwayLook::kPeriod);
            for (eng::GameObject* mark : h.Find("Circle")->children()) {
                const bool hoop = mark->name.rfind("Pocket", 0) == 0;
                const bool burr = mark->name.rfind("Spike", 0) == 0;
                if ((!hoop && !burr) || mark->IsDestroyed()) continue;
                const glm::vec3 local = mark->transform.localPosition;
                const glm::vec2 at =
                    centre + glm::vec2(local.x * std::cos(angle) - local.y * std::sin(angle),
                                       local.x * std::sin(angle) + local.y * std::cos(angle));
                const Landing kind = hoop ? Landing::Hoop : Landing::Burr;
                const float reach = BallRadius + (hoop ? PocketRadius : SpikeRadius) +
                                    (kind == wanted ? -margin : margin);
                if (glm::length(ball - at) < reach) return hoop ? Landing::Hoop : Landing::Burr;
            }
            const float core =
                CoreRadius + BallRadius + (wanted == Landing::Core ? -margin : margin);
            if (glm::length(ball - centre) < core) return Landing::Core;
        }
        return Landing::Nothing;
    }

    // Waits (at most `seconds`) until a ball fired now lands in `wanted` with a frame to spare
    // either side, fires, and waits for the ball to land. False when no such moment came or the
    // game ended before.
    bool Shoot(Landing wanted, double seconds = 4.0) {
        eng::testing::Harness& h = f_.harness();
        for (double waited = 0; waited < seconds; waited += eng::testing::Harness::kFrame) {
            if (f_.Over()) return false;
            if (circleshooter::RotateCircle::_canShoot && Foresee(0, wanted, kDoubt) == wanted &&
                Foresee(1, wanted, kDoubt) == wanted) {
                f_.TapToShoot();
                for (int i = 0; i < 300 && f_.shooter().BallInFlight(); ++i)
                    h.Frames(1);
                return !f_.shooter().BallInFlight();
            }
            h.Frames(1);
        }
        return false;
    }
    // One point: a ball into a hoop.
    bool Score() {
        const int before = circleshooter::RotateCircle::Score;
        return Shoot(Landing::Hoop) && circleshooter::RotateCircle::Score == before + 1;
    }

  private:
    static constexpr float kDoubt = 0.1f;  // world units
    ShooterFixture& f_;
};

}  // namespace shooter_test
