/*
 * Collects the state of the touch reactions into one JSON object and stores it under "touch". The
 * counters are read from components looked up by object name in the scene, while the animator
 * parameters come through the player manager. A part that is missing leaves its key out, so a home
 * without some touch areas still dumps cleanly.
 */
#include "game/interaction/TouchDump.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/art/PetBuilder.h"
#include "game/interaction/FootTouch.h"
#include "game/interaction/HeadTouch.h"
#include "game/interaction/PetStates.h"
#include "game/interaction/Play.h"
#include "game/interaction/TouchGuards.h"
#include "game/interaction/TouchSetup.h"

namespace {
// Null when either the object or its component is absent, so one test at the caller covers both.
// Inactive objects are searched too, so the counters of a hidden touch area still appear.
template <class T>
const T* On(const eng::Scene& scene, const char* object) {
    const eng::GameObject* o = scene.FindIncludingInactive(object);
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void DumpTouchState(eng::Engine& engine, nlohmann::json& out) {
    const eng::Scene& scene = engine.scene();
    nlohmann::json t = nlohmann::json::object();
    if (const auto* head = On<HeadTouch>(scene, art::touch::kHead))
        t["head"] = {{"_cnt", head->_cnt}, {"brojac", head->brojac}};
    if (const auto* foot = On<touchFoot>(scene, art::touch::kFoot))
        t["foot"] = {{"brojac", foot->brojac}};
    if (const auto* left = On<foottouchl>(scene, art::touch::kLeftFoot))
        t["leftFoot"] = {{"brojac", left->brojac}};
    if (const auto* belly = On<Play>(scene, art::touch::kBelly))
        t["belly"] = {{"Brojac", belly->Brojac}, {"_cnt", belly->_cnt}};
    if (const eng::Animator* pet = touch::Pet())
        t["petParameters"] = {
            {touch::param::kHeadVariant, pet->GetInteger(touch::param::kHeadVariant)},
            {touch::param::kFootVariant, pet->GetInteger(touch::param::kFootVariant)},
            {touch::param::kBellyVariant, pet->GetInteger(touch::param::kBellyVariant)},
            {touch::param::kLove, pet->GetBool(touch::param::kLove)}};
    // Unlike the entries above, this key is written even when the marks do not exist, and then
    // reads false.
    const eng::GameObject* marks = scene.FindIncludingInactive(interaction::kScratchMarks);
    t["scratchShown"] = marks != nullptr && marks->activeSelf();
    out["touch"] = std::move(t);
}
