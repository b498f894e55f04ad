/*
 * Fills a JSON object owned by the caller in two separate steps. DumpSceneState reads the running
 * engine and then passes the same object on to DumpGameState, while DumpStore needs only the
 * preferences and adds a single key. Neither function clears the object first, so what both write
 * ends up side by side.
 */
#include "app/StateDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/store/PrefsStore.h"
#include "game/scenes/GameState.h"

void DumpSceneState(eng::Engine& engine, nlohmann::json& out) {
    out["scene"] = engine.scenes().ActiveSceneNumber();
    out["frame"] = engine.time().frameCount;
    out["time"] = engine.time().time;
    nlohmann::json active = nlohmann::json::array();
    for (eng::GameObject* o : engine.scene().Objects())
        if (o->activeInHierarchy()) active.push_back(o->name);
    out["activeObjects"] = std::move(active);
    nlohmann::json calls = nlohmann::json::array();
    // Without a HostBridge this stays 0 and the list stays empty, so both keys are written either
    // way.
    std::size_t callCount = 0;
    if (auto* bridge = engine.GetSubsystem<eng::HostBridge>()) {
        // Each call becomes a two-item array, with null in second place when it had no argument.
        for (const eng::HostCall& call : bridge->calls())
            calls.push_back(
                {call.method, call.argument ? nlohmann::json(*call.argument) : nlohmann::json()});
        callCount = bridge->callCount();
    }
    // The most recent calls, and how many were made in all.
    out["hostCalls"] = std::move(calls);
    out["hostCallCount"] = callCount;
    DumpGameState(engine, out);
}

void DumpStore(const eng::PrefsStore& store, nlohmann::json& out) {
    // Made an object up front, so an empty store is written as {} and not as null.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& entry : store.Entries()) {
        // The held type decides the JSON type: int 3 becomes the number 3, the string "3" stays
        // text. A float is widened to double, so 0.1f shows its rounding, as 0.10000000149011612.
        if (const int* i = std::get_if<int>(&entry.value))
            values[entry.key] = *i;
        else if (const float* f = std::get_if<float>(&entry.value))
            values[entry.key] = *f;
        else if (const std::string* s = std::get_if<std::string>(&entry.value))
            values[entry.key] = *s;
    }
    out["store"] = std::move(values);
}
