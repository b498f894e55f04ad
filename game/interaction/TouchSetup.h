#pragma once
// Puts the touch reactions on the home scene's objects, found by name (inactive ones too):
// HeadTouch on "headCollider", touchFoot on "footCollider", foottouchl on "leftFootCollider",
// HandTouch on both hands (wired to the scratch marks "Grebe"), DesniSamar and LeviSamar on the
// cheeks, Play on the belly "playCollider". Call it after the pet and the scratch marks are
// built. A missing object is logged and skipped.
#include "engine/core/Scene.h"

namespace interaction {

inline constexpr const char* kScratchMarks = "Grebe";

void SetUpTouches(eng::Scene& scene);

}  // namespace interaction
