#pragma once
// The real home scene with input, the 3D world and the animation system, as the game runs it:
// presses and drags reach the room's objects through the physics picker. Starts a later run
// awake in the bathroom, or in another room.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/economy/DatabaseManager.h"
#include "game/needs/TimeStamp.h"
#include "tests/game/home/HomeFixture.h"

namespace bath_test {

class BathHome : public home_test::HomeFixture {
  protected:
    BathHome() {
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
        eng::Engine& e = h.engine();
        input = &e.AddSubsystem<eng::Input>();
        physics = &e.AddSubsystem<eng::Physics3D>();
        e.AddSubsystem<eng::Tweens>();
        e.AddSubsystem<eng::AnimationSystem>();
        eng::Physics3D* world = physics;
        input->AddPicker([world](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
            auto hit = world->Raycast(ray.origin, ray.direction);
            if (!hit) return std::nullopt;
            return eng::PickHit{hit->object, hit->distance};
        });
    }

    // A later run saved a moment ago, awake with every meter at 80, last shown in `room`.
    void StartIn(Rooms room) {
        const eng::LocalDateTime now = *eng::LocalDateTime::Parse("2026-03-10T12:00:00");
        h.engine().wallClock().Set(now, 0.0);
        SetLaterRun(static_cast<int>(room));
        h.store().SetInt(PrefsKeys::timeOnSave, TimeStamp::SecondsOfMonth(now));
        h.store().SetString(PrefsKeys::timeOnSaveEpoch, TimeStamp::FullText(now.ToEpochSeconds()));
        for (const char* key :
             {PrefsKeys::eatValue, PrefsKeys::playValue, PrefsKeys::wcValue, PrefsKeys::sleepValue})
            h.store().SetFloat(key, 80.0f);
        StartHome();
        ASSERT_TRUE(Managers::Room()->isShown(room));
    }

    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    glm::vec2 ScreenOf(const std::string& object) { return ScreenOf(WorldOf(object)); }
    glm::vec3 WorldOf(const std::string& object) {
        eng::GameObject* o = h.Find(object);
        EXPECT_NE(o, nullptr) << object;
        return o ? o->transform.GetPosition() : glm::vec3(0.0f);
    }

    void Press(glm::vec2 screen) {
        input->SetPointer(true, screen);
        h.Frames(1);
    }
    // Moves the held pointer to `to` in `frames` even steps, one frame each.
    void DragTo(glm::vec2 to, int frames) {
        const glm::vec2 from = input->mousePosition();
        for (int i = 1; i <= frames; ++i) {
            input->MovePointer(from + (to - from) * (static_cast<float>(i) / frames));
            h.Frames(1);
        }
    }
    void Hold(int frames) { h.Frames(frames); }
    void Release() {
        input->SetPointer(false, input->mousePosition());
        h.Frames(1);
    }

    eng::Input* input = nullptr;
    eng::Physics3D* physics = nullptr;
};

}  // namespace bath_test
