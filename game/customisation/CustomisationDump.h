#pragma once
// The customisation modes' part of the --dump-state JSON:
//   "arrangement": {"active", "panel": {"shown", "container" (its selection key, or null),
//                   "variant" (the id it shows), "_itemPrice", "bought", "earlyPanel"},
//                   "selections": {selection key: value, for every furniture and outfit slot},
//                   "showing": {selection key: the id of the variant it shows now}}
//   "wardrobe": {"active", "worn": {slot category: the id its selection names}, "_eyesCNT",
//                "gaze": [x, y], where the pet's eyes look (0, 0 straight ahead)}
// Nothing is added while the home scene's managers are absent.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Scene;
}

void DumpCustomisationState(const eng::Scene& scene, nlohmann::json& out);
