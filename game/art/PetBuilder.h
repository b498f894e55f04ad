#pragma once
// Builds the pet: the "Character" object with its animator (PetController), its PetRig, its own
// audio source and the parts of PetParts.h, plus the touch areas the game's reactions sit on.
//
// Touch areas are objects with 3D colliders hung on the parts they cover, so they follow the
// pose. They sit in front of the parts (towards the viewer) so a ray from the camera meets the
// small areas (cheeks, mouth, hands) before the head or belly behind them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/art/PetParts.h"

namespace art {

namespace touch {
inline constexpr const char* kHead = "headCollider";
inline constexpr const char* kBelly = "playCollider";
inline constexpr const char* kMouth = "eatCollider";  // a trigger with a kinematic body
inline constexpr const char* kFoot = "footCollider";  // the right foot
inline constexpr const char* kLeftFoot = "leftFootCollider";
inline constexpr const char* kHand = "handCollider";  // the right hand
inline constexpr const char* kLeftHand = "leftHandCollider";
inline constexpr const char* kRightCheek = "rightCheekCollider";
inline constexpr const char* kLeftCheek = "leftCheekCollider";
// Switched off when built: the body while soap is rubbed on, and the pet on the toilet.
inline constexpr const char* kSoap = "soap-collider";
inline constexpr const char* kToilet = "WcCollider";
}  // namespace touch

struct PetTouchArea {
    const char* name;
    PetPart part;  // the part it hangs on
    bool sphere;   // a sphere of radius size.x, else a box of size
    glm::vec3 size;
    glm::vec3 position;  // in the part's space
    bool trigger;
    bool activeAtStart;
};
const std::vector<PetTouchArea>& PetTouchAreas();

// Outfit anchors: empty objects where hats, glasses and clothes are hung.
inline constexpr const char* kHatSlot = "HatSlot";
inline constexpr const char* kGlassesSlot = "GlassesSlot";
inline constexpr const char* kClothesSlot = "ClothesSlot";

inline constexpr const char* kPetObjectName = "Character";

// Makes the pet under `parent` (a root object when null), standing at the parent's origin, and
// returns its "Character" object. The animator starts in "1_Idle".
eng::GameObject& BuildPet(eng::Scene& scene, eng::GameObject* parent);

}  // namespace art
