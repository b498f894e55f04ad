/*
 * Reads the live scene and writes two sections, "bath" and "sleep", into the caller's JSON object,
 * changing nothing in the scene. Things are found by name, tag or component type, most of them
 * even while inactive. Each pointer is checked before use, so an absent object shows up as null or
 * false instead of stopping the dump.
 */
#include "game/scenes/BathSleepDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "game/core/Managers.h"
#include "game/interaction/BathContext.h"
#include "game/interaction/ShowerController.h"
#include "game/interaction/Stroksi.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"

namespace {

nlohmann::json Position(const eng::GameObject* o) {
    if (o == nullptr) return nullptr;
    const glm::vec3 p = o->transform.GetPosition();
    return {p.x, p.y, p.z};
}

}  // namespace

void DumpBathAndSleepState(const eng::Scene& scene, nlohmann::json& out) {
    const eng::GameObject* tus = scene.FindIncludingInactive("Tus");
    const eng::GameObject* curtain = scene.FindIncludingInactive("ShowerCurtain");
    const Stroksi* dirt = scene.FindComponent<Stroksi>(true);
    // The wrapped values are turned into JSON by hand so that both sides of each ?: can share a
    // type with nullptr. An absent curtain or dirt is thus null, which differs from a real 0.
    out["bath"] = {
        {"bubbles", bath::Bubbles(scene).size()},
        {"shower", {{"attached", ShowerController::_ShowerAttach}, {"position", Position(tus)}}},
        {"curtainX", curtain ? nlohmann::json(curtain->transform.GetPosition().x) : nullptr},
        {"dirt", dirt ? nlohmann::json(dirt->level) : nullptr}};

    // A missing lamp, a lamp without a light and a switched-off light all read as false.
    const eng::GameObject* lamp = scene.FindIncludingInactive("Lamp");
    const eng::Light* light = lamp ? lamp->GetComponent<eng::Light>() : nullptr;
    const SleepManager* sleep = Managers::Player() ? Managers::Player()->sleep : nullptr;
    const eng::GameObject* panel = scene.FindIncludingInactive("Napitak1");
    out["sleep"] = {{"lampOn", light != nullptr && light->enabled()},
                    {"ambient", eng::RenderSettings::ambientIntensity},
                    {"rising", sleep != nullptr && sleep->incValueCoroutineIsRunning},
                    {"falling", sleep != nullptr && sleep->decValueCoroutineIsRunning},
                    {"zLetters", scene.FindAllWithTag("ZZZ").size()},
                    {"potionPanel", panel != nullptr && panel->activeSelf()}};
}
