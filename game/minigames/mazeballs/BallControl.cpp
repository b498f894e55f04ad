/*
 * Steers the ball from input once per frame, then leans its drawn object by the speed that
 * resulted. A press records where the pointer and ball were, and later frames move the ball by the
 * difference. A hit on an obstacle sets the shared gameOver flag, which stops steering here and
 * lets GameController1 show the end.
 */
#include "game/minigames/mazeballs/BallControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/minigames/kit/MiniGamePause.h"
#include "game/minigames/mazeballs/GameController1.h"
#include "game/minigames/mazeballs/ObstacleMove.h"

namespace mazeballs {

bool BallControl::Playing() const {
    return Running(game.get()) && !MiniGamePause::IsPaused();
}

bool BallControl::PointerX(glm::vec2 screen, float* x) const {
    const eng::Camera* camera = eng::Camera::Main(scene());
    if (!camera) return false;
    // At the ball's own depth, so the ball keeps up with the finger on the screen.
    const float depth = camera->WorldToScreenPoint(transform().GetPosition()).z;
    // A ball at or behind the near plane has no usable point under the finger, so x is left
    // unwritten.
    if (depth <= camera->nearClipPlane) return false;
    *x = camera->ScreenToWorldPoint({screen.x, screen.y, depth}).x;
    return true;
}

void BallControl::Update() {
    const eng::Input* input = eng::Input::Find(engine());
    if (!input || !Playing()) {
        dragging_ = false;
        return;
    }
    const float dt = static_cast<float>(time().deltaTime());
    glm::vec3 at = transform().GetPosition();
    const float before = at.x;

    // A press on the interface (a button) does not steer.
    float pointerX = 0.0f;
    if (input->GetMouseButtonDown(0) && !input->pressOnUi() &&
        PointerX(input->mousePosition(), &pointerX)) {
        // Remembering both positions keeps the ball from jumping to the finger when the press
        // lands elsewhere.
        dragging_ = true;
        pressPointerX_ = pointerX;
        pressBallX_ = at.x;
        dragTarget_ = at.x;
    }
    if (!input->GetMouseButton(0)) dragging_ = false;
    if (dragging_ && PointerX(input->mousePosition(), &pointerX)) {
        // Pressed at x = 1 with the ball at -0.5, a pointer now at 2 gives a target of 0.5.
        dragTarget_ =
            std::clamp(pressBallX_ + pointerX - pressPointerX_, -laneHalfWidth, laneHalfWidth);
        const float step = dragSpeed * dt;
        // Limits the move to one step per frame: at speed 14 and dt 0.02 that is 0.28 units.
        at.x += std::clamp(dragTarget_ - at.x, -step, step);
    }

    using eng::KeyCode;
    const bool left = input->GetKey(KeyCode::LeftArrow) || input->GetKey(KeyCode::A);
    const bool right = input->GetKey(KeyCode::RightArrow) || input->GetKey(KeyCode::D);
    // Both directions held together cancel out.
    if (left != right) at.x += (right ? 1.0f : -1.0f) * keySpeed * dt;

    at.x = std::clamp(at.x, -laneHalfWidth, laneHalfWidth);
    transform().SetPosition(at);
    // Measured after the clamp, so pushing against the lane's edge gives no lean; the test avoids
    // dividing by zero.
    Lean(dt > 0.0f ? (at.x - before) / dt : 0.0f);
}

void BallControl::Lean(float velocityX) {
    if (!look) return;
    // Eases toward a tilt of up to 14 degrees against the way it rolls.
    const float wanted = std::clamp(-velocityX * 2.0f, -14.0f, 14.0f);
    // Closes a quarter of the gap per call: toward 14 from rest it goes 3.5, then 6.125.
    lean_ += (wanted - lean_) * 0.25f;
    glm::vec3 euler = look->transform.GetLocalEulerAngles();
    euler.z = lean_;
    look->transform.SetLocalEulerAngles(euler);
}

void BallControl::OnTriggerEnter(const eng::Collision& other) {
    if (!other.other || GameController1::gameOver) return;
    // The search goes up the parents, so a collider on a child of a moving obstacle counts too.
    if (!other.other->GetComponentInParent<ObstacleMove>()) return;
    GameController1::gameOver = true;
    if (look)
        if (auto* r = look->GetComponent<eng::Renderer>())
            r->color = eng::Color{1.0f, 0.65f, 0.65f, r->color.a};
}

}  // namespace mazeballs
