/*
 * Writes the key in every case: a scene without NeedSignals and a pet with no need shown both give
 * null.
 */
#include "game/scenes/NeedBubbleDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/needs/NeedSignals.h"

void DumpNeedBubble(eng::Engine& engine, nlohmann::json& out) {
    const NeedSignals* signals = engine.scene().FindComponent<NeedSignals>(true);
    const auto need = signals ? signals->shownNeed() : std::nullopt;
    out["needBubble"] = need ? nlohmann::json(NeedSignals::NeedName(*need)) : nlohmann::json();
}
