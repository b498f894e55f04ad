#pragma once
// The parts of the pet's rig, the pose the rig is put in each frame, and the rest layout the
// pose is added to.
//
// Left and right are the pet's own sides: it faces the viewer, so its left side is on the
// viewer's right (+X). Positions are world units in the parent part's space (x right, y up);
// rotations are degrees about the view axis, anticlockwise as the viewer sees them.
#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <string>

namespace art {

enum class PetPart {
    Rig,  // the whole pet: bounces, leans and turns everything
    Body,
    Belly,
    Tail,
    FootLeft,
    FootRight,
    HandLeft,
    HandRight,
    Head,
    EarLeft,
    EarRight,
    Eyes,  // both eyes together (they follow the finger as one)
    EyeLeft,
    EyeRight,
    BrowLeft,
    BrowRight,
    Mouth,
    CheekLeft,
    CheekRight,
    Count
};

inline constexpr std::size_t kPetPartCount = static_cast<std::size_t>(PetPart::Count);

// The scene object name of a part: "Rig", "Body", "EyeLeft", ...
const char* PetPartName(PetPart part);
// The part a part hangs from (the rig hangs from the pet's "Character" object: Count).
PetPart PetPartParent(PetPart part);

// Where a part sits when the pet stands still, and how its picture is placed.
struct PartRest {
    glm::vec3 position{0.0f};  // in the parent part's space; z < 0 is nearer the viewer
    float rotation = 0.0f;
    glm::vec2 size{0.0f};   // world size of its picture (0: the part draws nothing)
    glm::vec2 pivot{0.5f};  // picture point at the part's origin, 0..1 from the bottom-left
};
const PartRest& PetPartRest(PetPart part);

// How a part is moved from its rest place.
struct PartPose {
    glm::vec2 offset{0.0f};  // added to the rest position
    float rotation = 0.0f;   // added to the rest rotation
    glm::vec2 scale{1.0f};   // multiplies the part's scale (eyes blink with scale.y)
};

enum class MouthShape { Smile, Grin, Open, Chew, Frown, Flat, Yawn, Angry, Tongue, Count };
const char* MouthShapeName(MouthShape shape);

struct PetExpression {
    MouthShape mouth = MouthShape::Smile;
    float blush = 0.35f;  // 0..1, the alpha of the cheeks
};

struct PetPose {
    std::array<PartPose, kPetPartCount> parts{};
    PetExpression expression;

    PartPose& operator[](PetPart p) { return parts[static_cast<std::size_t>(p)]; }
    const PartPose& operator[](PetPart p) const { return parts[static_cast<std::size_t>(p)]; }
};

}  // namespace art
