/*
 * Turns an animator's state into positions, turns, scales and pictures for the pet's parts.
 * Refresh settles on a state name, a normalized time and parameters, PoseFor fetches the matching
 * pose function, and ApplyPose writes the result to the part objects. The part references,
 * parameter positions and last pose function are kept between frames and checked before reuse.
 * SetLook and SetEyes change pictures and textures outside that per-frame path, reaching the parts
 * through the same stored references.
 */
#include "game/art/PetRig.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Texture.h"
#include "game/art/PetArt.h"
#include "game/art/WardrobeArt.h"

namespace art {
namespace {

// Searches depth first and never tests the root itself. A child's whole subtree is searched before
// its next sibling, so with duplicate names a deep match under the first child wins over the
// second child.
eng::GameObject* FindBelow(const eng::GameObject& root, const std::string& name) {
    for (eng::GameObject* child : root.children()) {
        if (child->name == name) return child;
        if (eng::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// The animator parameters a pose reads, in the order of PetRig::paramAt_.
struct PoseParameter {
    const char* name;
    eng::ParameterType type;
};
// ReadParams addresses these entries by number, so moving one means changing its index there, and
// adding one means growing paramAt_ too.
constexpr std::array<PoseParameter, 8> kPoseParameters = {{
    {"Food", eng::ParameterType::Float},
    {"Wc", eng::ParameterType::Float},
    {"Play", eng::ParameterType::Float},
    {"Spavaj", eng::ParameterType::Float},
    {"Random", eng::ParameterType::Int},
    {"noga", eng::ParameterType::Int},
    {"stomak", eng::ParameterType::Int},
    {"toLoveYou", eng::ParameterType::Bool},
}};
// Both markers are negative, so at >= 0 alone tells a usable position from either of them.
constexpr int kNoParameter = -1;
constexpr int kOtherType = -2;  // read by name, which says once that the type is wrong

eng::TexturePtr EyeTexture(int variant, EyeSide side) {
    const eng::PicturePtr pic = EyePicturePtr(variant, side);
    return eng::Texture::FromPicture(pic->name, pic, static_cast<int>(kEyeWidth * 2),
                                     static_cast<int>(kEyeHeight * 2));
}

}  // namespace

PetRig::PetRig() : library_(PetPoseLibrary::BuiltIn()), look_(FurLook(0)) {}

// Leaves out the part references, the gaze, the kept turns and the parameter and pose lookups.
// They start empty, so the copy searches under its own object at first use and looks straight
// ahead, while the copied state and times let its pose carry on from the same point.
PetRig::PetRig(const PetRig& other)
    : eng::Component<PetRig>(other),
      library_(other.library_),
      pose_(other.pose_),
      look_(other.look_),
      state_(other.state_),
      time_(other.time_),
      animatorTime_(other.animatorTime_) {}

// Searches for all parts again as soon as one reference is empty. A rig that lacks a part
// therefore repeats the search at each call, which also picks up a part added later.
void PetRig::Resolve() const {
    bool missing = !resolved_;
    for (const eng::ObjectRef& r : parts_)
        if (!r) missing = true;
    if (!missing) return;
    for (std::size_t i = 0; i < kPetPartCount; ++i) {
        const char* name = PetPartName(static_cast<PetPart>(i));
        parts_[i] = eng::ObjectRef(FindBelow(gameObject(), name));
    }
    resolved_ = true;
}

eng::GameObject* PetRig::Part(PetPart part) const {
    if (part == PetPart::Count) return nullptr;
    Resolve();
    return parts_[static_cast<std::size_t>(part)].get();
}

// The controller and its parameter count together form the key for the stored positions; while
// both stay the same, no name is looked up.
void PetRig::PlaceParameters(const eng::Animator& a) const {
    const auto& controller = a.controller();
    const std::size_t count = controller ? controller->parameters().size() : 0;
    if (controller == paramsOf_ && count == paramsSeen_) return;
    paramsOf_ = controller;
    paramsSeen_ = count;
    for (std::size_t k = 0; k < kPoseParameters.size(); ++k) {
        const PoseParameter& want = kPoseParameters[k];
        const int at = controller ? controller->ParameterIndex(want.name) : -1;
        if (at < 0) {
            paramAt_[k] = kNoParameter;
            continue;
        }
        const eng::ParameterType type = controller->parameters()[static_cast<std::size_t>(at)].type;
        // A trigger may stand in for a bool. Any other mismatch, such as "Random" declared as a
        // float, is marked so that ReadParams asks by name instead of by position.
        const bool fits = type == want.type || (want.type == eng::ParameterType::Bool &&
                                                type == eng::ParameterType::Trigger);
        paramAt_[k] = fits ? at : kOtherType;
    }
}

// Positions must be settled before the three readers below use them. A parameter the controller
// doesn't have reads as 0 or false without asking the animator.
PetPoseParams PetRig::ReadParams(const eng::Animator& a) const {
    PlaceParameters(a);
    PetPoseParams p;
    auto f = [&](std::size_t k) {
        const int at = paramAt_[k];
        if (at >= 0) return a.GetFloatAt(at);
        return at == kNoParameter ? 0.0f : a.GetFloat(kPoseParameters[k].name);
    };
    auto i = [&](std::size_t k) {
        const int at = paramAt_[k];
        if (at >= 0) return a.GetIntegerAt(at);
        return at == kNoParameter ? 0 : a.GetInteger(kPoseParameters[k].name);
    };
    auto b = [&](std::size_t k) {
        const int at = paramAt_[k];
        if (at >= 0) return a.GetBoolAt(at);
        return at == kNoParameter ? false : a.GetBool(kPoseParameters[k].name);
    };
    // The numbers are places in kPoseParameters, and the reader must suit the entry's type: 0 to 3
    // are floats, 4 to 6 integers, 7 the bool.
    p.food = f(0);
    p.wc = f(1);
    p.play = f(2);
    p.sleep = f(3);
    p.random = i(4);
    p.noga = i(5);
    p.stomak = i(6);
    p.toLoveYou = b(7);
    if (const eng::AnimatorState* s = a.GetCurrentState()) p.stateLength = s->length;
    return p;
}

// The stored state and times still describe the previous pose while the new time is chosen, so
// they are overwritten only after the comparisons that need them.
void PetRig::Refresh() {
    const eng::Animator* animator = gameObject().GetComponent<eng::Animator>();
    const double dt = time().deltaTime();
    std::string state = kIdleState;
    PetPoseParams params;
    double t = 0.0;
    if (animator && !animator->GetCurrentStateName().empty()) {
        state = animator->GetCurrentStateName();
        params = ReadParams(*animator);
        const eng::AnimatorState* s = animator->GetCurrentState();
        const double now = animator->GetNormalizedTime();
        // A finished state that doesn't loop also shows the same time every frame. Without this
        // test it would look like a restart, and the pose would run on instead of holding its end.
        const bool heldAtEnd = s && !s->loop && now >= 1.0;
        const bool moving = animator->isActiveAndEnabled() && animator->speed > 0 && !heldAtEnd;
        if (state == state_ && moving && std::abs(now - animatorTime_) < 1e-12) {
            // Played again from its start every frame: keep the pose going on the rig's clock.
            const double length = params.stateLength > 0 ? params.stateLength : 1.0;
            // Seconds become normalized time by dividing by the state's length: with dt 0.02, both
            // speeds 1 and a length of 0.5, the pose advances by 0.04. A length of zero or less
            // counts as one second.
            t = time_ + dt * animator->speed * (s ? s->speed : 1.0) / length;
            // Keeps only the fraction, so 1.25 becomes 0.25, while exactly 1.0 is left alone.
            if (t > 1.0) t -= std::floor(t);
        } else {
            t = now;
        }
        // Stores the animator's own reading, not t; comparing against the rig's advanced time
        // would miss the next restart.
        animatorTime_ = now;
    } else {
        // No animator: idle on the rig's own clock, one pass every four seconds.
        t = (state == state_ ? time_ : 0.0) + dt / 4.0;
        animatorTime_ = 0.0;
    }
    state_ = state;
    time_ = t;
    const PoseFunction* pose = PoseFor(state);
    ApplyPose(pose ? (*pose)(t, params) : PetPose{});
}

// A null result is remembered as well, so a state without a pose isn't searched for every frame.
const PoseFunction* PetRig::PoseFor(const std::string& state) const {
    if (poseFrom_ != library_ || poseVersion_ != library_->version() || poseState_ != state) {
        poseFrom_ = library_;
        poseVersion_ = library_->version();
        poseState_ = state;
        poseFound_ = library_->Find(state);
    }
    return poseFound_;
}

// Places each part from its rest values rather than from where it stands, so applying the same
// pose twice changes nothing more.
void PetRig::ApplyPose(const PetPose& pose) {
    Resolve();
    pose_ = pose;
    for (std::size_t i = 0; i < kPetPartCount; ++i) {
        eng::GameObject* o = parts_[i].get();
        if (!o) continue;
        const PartRest& rest = PetPartRest(static_cast<PetPart>(i));
        const PartPose& p = pose.parts[i];
        const bool eye = i == static_cast<std::size_t>(PetPart::EyeLeft) ||
                         i == static_cast<std::size_t>(PetPart::EyeRight);
        o->transform.localPosition =
            rest.position + glm::vec3(p.offset + (eye ? gaze_ : glm::vec2(0.0f)), 0.0f);
        // Most parts keep their turn from frame to frame: the quaternion is made only for a new
        // angle (the same one SetLocalEulerAngles would make).
        const float angle = rest.rotation + p.rotation;
        // Angles are compared by their bits, so 0.0 and -0.0 count as different. The turnKept_
        // flag is needed because keptAngle_ starts with the bits of 0.0, which would otherwise
        // match before any rotation was made.
        if (!turnKept_[i] || std::bit_cast<std::uint32_t>(angle) != keptAngle_[i]) {
            keptAngle_[i] = std::bit_cast<std::uint32_t>(angle);
            keptTurn_[i] = eng::Transform::EulerToQuat({0.0f, 0.0f, angle});
            turnKept_[i] = true;
        }
        o->transform.localRotation = keptTurn_[i];
        o->transform.localScale = glm::vec3(p.scale, 1.0f);
    }
    // The parts were found above; nothing since can have removed one.
    auto part = [this](PetPart p) { return parts_[static_cast<std::size_t>(p)].get(); };
    if (eng::GameObject* mouth = part(PetPart::Mouth))
        if (auto* r = mouth->GetComponent<eng::PictureRenderer>())
            r->picture = MouthPicture(pose.expression.mouth);
    // Blush drives only the alpha, so the cheeks keep their red, green and blue.
    for (PetPart cheek : {PetPart::CheekLeft, PetPart::CheekRight})
        if (eng::GameObject* o = part(cheek))
            if (auto* r = o->GetComponent<eng::PictureRenderer>())
                r->color.a = std::clamp(pose.expression.blush, 0.0f, 1.0f);
}

void PetRig::SetLook(const PetLook& look) {
    look_ = look;
    for (std::size_t i = 0; i < kPetPartCount; ++i) {
        const PetPart part = static_cast<PetPart>(i);
        // ApplyPose picks the mouth from the expression, so a picture set here would be replaced
        // at the next pose.
        if (part == PetPart::Mouth) continue;
        eng::GameObject* o = Part(part);
        if (!o) continue;
        // A part for which the look gives no picture keeps the one it has.
        if (auto* r = o->GetComponent<eng::PictureRenderer>())
            if (eng::PicturePtr pic = PetPartPicture(part, look)) r->picture = pic;
    }
}

void PetRig::SetEyes(int variant) {
    if (eng::MaterialPtr m = leftEye()) m->mainTexture = EyeTexture(variant, EyeSide::Left);
    if (eng::MaterialPtr m = rightEye()) m->mainTexture = EyeTexture(variant, EyeSide::Right);
}

// The eyes are drawn by a QuadRenderer, unlike the mouth and cheeks with their PictureRenderer.
// The result is null if the eye object or that renderer is missing, which SetEyes relies on to
// skip an eye.
eng::MaterialPtr PetRig::leftEye() const {
    eng::GameObject* o = Part(PetPart::EyeLeft);
    auto* r = o ? o->GetComponent<eng::QuadRenderer>() : nullptr;
    return r ? r->sharedMaterial() : nullptr;
}

eng::MaterialPtr PetRig::rightEye() const {
    eng::GameObject* o = Part(PetPart::EyeRight);
    auto* r = o ? o->GetComponent<eng::QuadRenderer>() : nullptr;
    return r ? r->sharedMaterial() : nullptr;
}

void PetRig::LateUpdate() {
    Refresh();
}

}  // namespace art
