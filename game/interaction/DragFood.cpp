/*
 * Carries a food with the finger and brings it home afterwards. The press stores the food's screen
 * depth and its offset from the finger; the drag projects the finger at that depth and adds the
 * offset. At release, the food's picture tells what happened: still shown, it was not eaten and
 * glides back, hidden, it was eaten and the slot is refilled.
 */
#include "game/interaction/DragFood.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Managers.h"
#include "game/economy/InventoryManager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/FeedingContext.h"

void DragFood::Awake() {
    _startPosition = transform().GetPosition();
}

void DragFood::Start() {
    _anim = feeding::PetAnimator();
}

// Asks again while the pointer is still null, so an animator that was not there at Start is picked
// up by a later press or release.
eng::Animator* DragFood::Pet() {
    if (_anim == nullptr) _anim = feeding::PetAnimator();
    return _anim;
}

bool DragFood::PointerAt(float depth, glm::vec3& world) const {
    const eng::Camera* cam = eng::Camera::Main(scene());
    const eng::Input* input = eng::Input::Find(engine());
    if (cam == nullptr || input == nullptr) return false;
    const glm::vec2 p = input->mousePosition();
    world = cam->ScreenToWorldPoint({p.x, p.y, depth});
    return true;
}

void DragFood::OnPointerDown() {
    if (feeding::InterstitialShown()) return;
    // A press during the glide takes the food from wherever it is.
    if (_retrunToStart) StopSequence(_retrunToStart);
    _retrunToStart = {};

    if (eng::Animator* pet = Pet()) pet->Play("10_2_zvace 1");
    if (eng::GameObject* mouth = feeding::Mouth()) mouth->SetActive(true);

    // A slot with no picture showing has nothing to feed, so the press leads to the shop instead.
    if (!feeding::FoodShown(gameObject()) && !feeding::PauseOpen() &&
        !feeding::ArrangementActive()) {
        if (RoomManager* room = Managers::Room()) room->goToSupermarket();
    }

    const eng::Camera* cam = eng::Camera::Main(scene());
    if (cam == nullptr) return;
    const glm::vec3 here = transform().GetPosition();
    _screenPoint = cam->WorldToScreenPoint(here);
    glm::vec3 touch;
    // Keeps the grabbed spot under the finger: food at x 2.0 touched at 1.8 gives 0.2, so it does
    // not jump to centre itself on the finger.
    if (PointerAt(_screenPoint.z, touch)) _offset = here - touch;
}

void DragFood::OnPointerDrag() {
    if (feeding::InterstitialShown() || feeding::PauseOpen()) return;
    glm::vec3 touch;
    if (!PointerAt(_screenPoint.z, touch)) return;
    const glm::vec3 candidate = touch + _offset;
    // One unit of depth per second of dragging: from 1.2 it takes about 0.3 s to pass a limit of
    // 1.5.
    if (_screenPoint.z <= driftDepth) _screenPoint.z += static_cast<float>(time().deltaTime());
    if (candidate.y > floorHeight && PointerAt(_screenPoint.z, touch))
        transform().SetPosition(touch + _offset);
}

void DragFood::OnPointerUp() {
    if (feeding::InterstitialShown()) return;
    // Switched off before the glide starts, so food on its way home does not meet an active mouth.
    if (eng::GameObject* mouth = feeding::Mouth()) mouth->SetActive(false);

    eng::Animator* pet = Pet();
    if (feeding::FoodShown(gameObject())) {
        if (pet != nullptr) pet->Play("1_Idle");
        _retrunToStart =
            StartSequence(RetrunToStart(transform().GetPosition(), _startPosition, retrunSpeed));
    } else {
        transform().SetPosition(_startPosition);
        // The eaten unit's slot is filled again, then every other empty slot.
        if (InventoryManager* inventory = Managers::Inventory()) {
            inventory->InstantiateItem();
            inventory->FillEmptySlots();
        }
    }
    if (pet != nullptr) pet->SetBool("toIdle", true);
}

eng::Sequence DragFood::RetrunToStart(glm::vec3 from, glm::vec3 to, float speed) {
    const float distance = glm::distance(from, to);
    // The share of the way covered in one physics step.
    const double step = distance > 0.0f ? speed / distance * eng::Time::kFixedDeltaTime : 2.0;
    double t = 0.0;
    while (true) {
        co_await eng::NextFixedStep();
        t += step;
        if (t > 1.0) break;
        transform().SetPosition(from + (to - from) * static_cast<float>(std::min(t, 1.0)));
    }
    // The loop breaks before it places the food past the end, so this line puts it exactly on the
    // target.
    transform().SetPosition(to);
}
