/*
 * Keeps the rest layout of the pet's rig in one constant table and answers lookups of a part's
 * name, parent and rest place from it. The enum value is the row index, so rows must follow the
 * order of PetPart. Parents stand before their children, which lets a single pass in enum order
 * build the hierarchy.
 */
#include "game/art/PetParts.h"

namespace art {
namespace {

// Rows are filled by position: name, parent, then the rest's position, rotation, size and pivot.
// Reordering fields here or in PartRest shifts the numbers.
struct PartInfo {
    const char* name;
    PetPart parent;
    PartRest rest;
};

// The pet is about 2.4 units tall, standing on its origin. Pictures face the viewer; small z
// steps keep the draw order: tail and ears behind, hands and face in front.
const PartInfo kParts[kPetPartCount] = {
    {"Rig", PetPart::Count, {{0, 0, 0}, 0, {0, 0}, {0.5f, 0.5f}}},
    {"Body", PetPart::Rig, {{0, 0.1f, 0}, 0, {1.1f, 1.05f}, {0.5f, 0.0f}}},
    {"Belly", PetPart::Body, {{0, 0.42f, -0.005f}, 0, {0.66f, 0.58f}, {0.5f, 0.5f}}},
    {"Tail", PetPart::Rig, {{-0.4f, 0.3f, 0.05f}, 0, {0.6f, 0.9f}, {0.9f, 0.1f}}},
    {"FootLeft", PetPart::Rig, {{0.27f, 0.0f, -0.01f}, 0, {0.42f, 0.24f}, {0.5f, 0.0f}}},
    {"FootRight", PetPart::Rig, {{-0.27f, 0.0f, -0.01f}, 0, {0.42f, 0.24f}, {0.5f, 0.0f}}},
    {"HandLeft", PetPart::Rig, {{0.5f, 0.88f, -0.03f}, 12, {0.3f, 0.42f}, {0.5f, 0.85f}}},
    {"HandRight", PetPart::Rig, {{-0.5f, 0.88f, -0.03f}, -12, {0.3f, 0.42f}, {0.5f, 0.85f}}},
    {"Head", PetPart::Rig, {{0, 1.02f, -0.02f}, 0, {1.5f, 1.25f}, {0.5f, 0.05f}}},
    {"EarLeft", PetPart::Head, {{0.42f, 0.95f, 0.005f}, -14, {0.5f, 0.55f}, {0.5f, 0.15f}}},
    {"EarRight", PetPart::Head, {{-0.42f, 0.95f, 0.005f}, 14, {0.5f, 0.55f}, {0.5f, 0.15f}}},
    {"Eyes", PetPart::Head, {{0, 0.6f, -0.005f}, 0, {0, 0}, {0.5f, 0.5f}}},
    {"EyeLeft", PetPart::Eyes, {{0.27f, 0, 0}, 0, {0.3f, 0.386f}, {0.5f, 0.5f}}},
    {"EyeRight", PetPart::Eyes, {{-0.27f, 0, 0}, 0, {0.3f, 0.386f}, {0.5f, 0.5f}}},
    {"BrowLeft", PetPart::Head, {{0.29f, 0.86f, -0.006f}, 0, {0.22f, 0.08f}, {0.5f, 0.5f}}},
    {"BrowRight", PetPart::Head, {{-0.29f, 0.86f, -0.006f}, 0, {0.22f, 0.08f}, {0.5f, 0.5f}}},
    {"Mouth", PetPart::Head, {{0, 0.24f, -0.006f}, 0, {0.34f, 0.24f}, {0.5f, 0.5f}}},
    {"CheekLeft", PetPart::Head, {{0.46f, 0.3f, -0.004f}, 0, {0.24f, 0.15f}, {0.5f, 0.5f}}},
    {"CheekRight", PetPart::Head, {{-0.46f, 0.3f, -0.004f}, 0, {0.24f, 0.15f}, {0.5f, 0.5f}}},
};

// Same order as MouthShape. The length is deduced, so a shape added without a name still compiles
// and is read past the end.
const char* const kMouthNames[] = {"smile", "grin", "open",  "chew",  "frown",
                                   "flat",  "yawn", "angry", "tongue"};

}  // namespace

const char* PetPartName(PetPart part) {
    return kParts[static_cast<std::size_t>(part)].name;
}

// The rig answers Count, which has no row: a walk up the parents must stop there before asking
// again.
PetPart PetPartParent(PetPart part) {
    return kParts[static_cast<std::size_t>(part)].parent;
}

// Positions are relative to the parent: the mouth's y of 0.24 on a head at 1.02 stands at 1.26.
const PartRest& PetPartRest(PetPart part) {
    return kParts[static_cast<std::size_t>(part)].rest;
}

// Out-of-range values wrap, so Count itself gives "smile".
const char* MouthShapeName(MouthShape shape) {
    return kMouthNames[static_cast<std::size_t>(shape) %
                       static_cast<std::size_t>(MouthShape::Count)];
}

}  // namespace art
