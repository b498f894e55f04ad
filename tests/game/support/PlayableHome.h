#pragma once
// The services a test needs to play the real home scene with the pointer: a scripted host,
// input whose presses reach the 3D colliders under the pointer, tweens and animation, and the
// game's scenes. Returns the input service to press with.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/tween/Tweens.h"
#include "game/economy/DatabaseManager.h"
#include "game/scenes/GameScenes.h"

namespace game_test {

inline eng::Input& AddPlayableHome(eng::Engine& e, eng::ScriptedHost** host = nullptr) {
    DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
    auto& bridge = e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::ScriptedHost>());
    if (host) *host = bridge.hostAs<eng::ScriptedHost>();
    eng::Input& input = e.AddSubsystem<eng::Input>();
    eng::Physics3D* world = &e.AddSubsystem<eng::Physics3D>();
    e.AddSubsystem<eng::Tweens>();
    e.AddSubsystem<eng::AnimationSystem>();
    input.AddPicker([world](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
        auto hit = world->Raycast(ray.origin, ray.direction);
        if (!hit) return std::nullopt;
        return eng::PickHit{hit->object, hit->distance};
    });
    RegisterGameScenes(e.scenes());
    return input;
}

}  // namespace game_test
