/*
 * Assembles the pet as a tree of scene objects. The root gets its animator, audio source and rig
 * first, then one object per part is made in enum order and given a renderer if it has something
 * to show. Outfit anchors and touch areas are hung on the finished parts, and the rig finally sets
 * the eyes and the first idle pose. The part table, indexed by enum value, ties these steps
 * together.
 */
#include "game/art/PetBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "game/art/PetArt.h"
#include "game/art/PetController.h"
#include "game/art/PetRig.h"

namespace art {

// One table, built on first call, that BuildPet turns into colliders. Positions are relative to
// the part named in the row, with negative z towards the viewer. Spheres read only size.x, hence
// their zeros.
const std::vector<PetTouchArea>& PetTouchAreas() {
    static const std::vector<PetTouchArea> areas = {
        {touch::kHead, PetPart::Head, true, {0.6f, 0, 0}, {0, 0.55f, 0}, false, true},
        {touch::kBelly, PetPart::Belly, false, {0.66f, 0.58f, 0.2f}, {0, 0, -0.45f}, false, true},
        {touch::kMouth, PetPart::Mouth, true, {0.17f, 0, 0}, {0, 0, -0.68f}, true, true},
        {touch::kFoot,
         PetPart::FootRight,
         false,
         {0.42f, 0.26f, 0.3f},
         {0, 0.12f, -0.3f},
         false,
         true},
        {touch::kLeftFoot,
         PetPart::FootLeft,
         false,
         {0.42f, 0.26f, 0.3f},
         {0, 0.12f, -0.3f},
         false,
         true},
        {touch::kHand, PetPart::HandRight, true, {0.17f, 0, 0}, {0, -0.22f, -0.6f}, false, true},
        {touch::kLeftHand, PetPart::HandLeft, true, {0.17f, 0, 0}, {0, -0.22f, -0.6f}, false, true},
        {touch::kRightCheek, PetPart::CheekRight, true, {0.15f, 0, 0}, {0, 0, -0.62f}, false, true},
        {touch::kLeftCheek, PetPart::CheekLeft, true, {0.15f, 0, 0}, {0, 0, -0.62f}, false, true},
        {touch::kSoap, PetPart::Body, false, {1.7f, 2.3f, 0.2f}, {0, 1.1f, -1.0f}, false, false},
        {touch::kToilet, PetPart::Body, false, {1.2f, 1.8f, 0.2f}, {0, 0.9f, -0.95f}, false, false},
    };
    return areas;
}

namespace {

void AddPartRenderer(eng::GameObject& o, PetPart part, const PetLook& look) {
    const PartRest& rest = PetPartRest(part);
    // Parts without a width only group others, so they get no renderer but still serve as parents.
    if (rest.size.x <= 0) return;
    if (part == PetPart::EyeLeft || part == PetPart::EyeRight) {
        // Eyes show their material, so an outfit can swap each eye's texture on its own.
        auto& quad = o.AddComponent<eng::QuadRenderer>();
        quad.size = rest.size;
        quad.pivot = rest.pivot;
        // Each eye gets a material of its own; sharing one would change both eyes at once.
        quad.SetSharedMaterial(
            eng::Material::Create(part == PetPart::EyeLeft ? "leftEye" : "rightEye"));
        return;
    }
    eng::PicturePtr pic =
        part == PetPart::Mouth ? MouthPicture(MouthShape::Smile) : PetPartPicture(part, look);
    if (!pic) return;
    auto& r = o.AddComponent<eng::PictureRenderer>(pic, rest.size);
    r.pivot = rest.pivot;
}

void AddTouchArea(eng::Scene& scene, eng::GameObject& part, const PetTouchArea& area) {
    eng::GameObject& o = scene.CreateObject(area.name, &part);
    o.transform.localPosition = area.position;
    eng::Collider* c = nullptr;
    if (area.sphere)
        c = &o.AddComponent<eng::SphereCollider>(area.size.x);
    else
        c = &o.AddComponent<eng::BoxCollider>(area.size);
    c->isTrigger = area.trigger;
    if (area.trigger) {
        // A trigger reports only when one side has a body: the mouth carries its own.
        auto& body = o.AddComponent<eng::Rigidbody>();
        // Kinematic and free of gravity, the body stays with the face instead of falling away from
        // it.
        body.isKinematic = true;
        body.useGravity = false;
    }
    o.SetActive(area.activeAtStart);
}

}  // namespace

eng::GameObject& BuildPet(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject& pet = scene.CreateObject(kPetObjectName, parent);
    pet.AddComponent<eng::Animator>(PetController());
    pet.AddComponent<eng::AudioSource>();
    PetRig& rig = pet.AddComponent<PetRig>();
    // The look is read from the rig before any part is drawn, so the first pictures use the
    // colours the rig holds.
    const PetLook look = rig.look();

    std::array<eng::GameObject*, kPetPartCount> made{};
    for (std::size_t i = 0; i < kPetPartCount; ++i) {
        const PetPart part = static_cast<PetPart>(i);
        const PetPart up = PetPartParent(part);
        // A parent must come before its children in PetPart, since a later one would still be null
        // here. Count means no parent, which puts the part directly under the pet.
        eng::GameObject* under = up == PetPart::Count ? &pet : made[static_cast<std::size_t>(up)];
        eng::GameObject& o = scene.CreateObject(PetPartName(part), under);
        made[i] = &o;
        AddPartRenderer(o, part, look);
    }
    auto at = [&made](PetPart p) { return made[static_cast<std::size_t>(p)]; };
    // The small negative z puts each anchor just in front of its part, so what hangs there is not
    // level with the drawing.
    scene.CreateObject(kHatSlot, at(PetPart::Head)).transform.localPosition = {0, 1.05f, -0.01f};
    scene.CreateObject(kGlassesSlot, at(PetPart::Eyes)).transform.localPosition = {0, 0, -0.01f};
    scene.CreateObject(kClothesSlot, at(PetPart::Body)).transform.localPosition = {0, 0.5f,
                                                                                   -0.008f};

    // Runs after the part loop because each area dereferences the object it hangs on.
    for (const PetTouchArea& area : PetTouchAreas())
        AddTouchArea(scene, *at(area.part), area);

    rig.SetEyes(0);
    // Poses the pet at time 0 of idle, so it already stands in that pose when returned.
    rig.ApplyPose(PetPoseLibrary::BuiltIn()->Evaluate(kIdleState, 0.0, PetPoseParams{}));
    return pet;
}

}  // namespace art
