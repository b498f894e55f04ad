/*
 * Turns local position, rotation and scale into world values and back, making each world value
 * only when it is first asked for. A public query first runs Refresh, which goes up to the root
 * and then, on the way down, compares each transform's fields and its parent's stamp with what was
 * kept. A mismatch drops the kept values and draws a new stamp, so the change reaches children
 * through the stamp they compare. The Kept functions then fill in what is missing and mark it in
 * kept_.made. Setters write only the local fields; the next query notices the difference.
 */
#include "engine/core/Transform.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

// Stamps name kept states; 0 stands for "no parent". Each thread draws from its own range of
// 2^48 (no locked instruction per change), so no two kept states anywhere share a stamp.
std::atomic<std::uint64_t> g_stampRanges{0};
// The first thread starts at 1 and the second at 2^48 + 1; the added 1 keeps the first thread from
// handing out 0.
thread_local std::uint64_t t_nextStamp = (g_stampRanges.fetch_add(1) << 48) + 1;

constexpr std::uint8_t kKeyed = 1;
constexpr std::uint8_t kWorld = 2;
constexpr std::uint8_t kInverse = 4;
constexpr std::uint8_t kRotation = 8;
constexpr std::uint8_t kPosition = 16;
constexpr std::uint8_t kLossyScale = 32;

// Comparing bits makes 0.0 and -0.0 differ and lets a NaN match itself; with float comparison a
// NaN field would look changed at every query.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

}  // namespace

const Transform* Transform::ParentTransform() const {
    return parent_;
}

// Field by field from the object itself: a copy on the stack read back in wider pieces would
// stall on every query (the stores cannot be forwarded to the loads).
bool Transform::LocalsKept() const {
    const LocalBits& k = kept_.locals;
    // XOR leaves a set bit wherever two values differ and OR gathers them, so one test at the end
    // covers all ten fields without a branch for each.
    const std::uint32_t differ = (Bits(localPosition.x) ^ k[0]) | (Bits(localPosition.y) ^ k[1]) |
                                 (Bits(localPosition.z) ^ k[2]) | (Bits(localRotation.x) ^ k[3]) |
                                 (Bits(localRotation.y) ^ k[4]) | (Bits(localRotation.z) ^ k[5]) |
                                 (Bits(localRotation.w) ^ k[6]) | (Bits(localScale.x) ^ k[7]) |
                                 (Bits(localScale.y) ^ k[8]) | (Bits(localScale.z) ^ k[9]);
    return differ == 0;
}

void Transform::KeepLocals() const {
    kept_.locals = {Bits(localPosition.x), Bits(localPosition.y), Bits(localPosition.z),
                    Bits(localRotation.x), Bits(localRotation.y), Bits(localRotation.z),
                    Bits(localRotation.w), Bits(localScale.x),    Bits(localScale.y),
                    Bits(localScale.z)};
}

const Transform* Transform::Refresh() const {
    const Transform* p = ParentTransform();
    // The parent goes first because KeepUnder compares against its stamp, which must already
    // reflect any change further up.
    if (p) p->Refresh();
    KeepUnder(p);
    return p;
}

// Example: a parent moves and its stamp goes from 7 to 12. A child that kept parentStamp 7 no
// longer matches, takes a new stamp itself, and so its own children mismatch in turn, though none
// of their fields changed.
void Transform::KeepUnder(const Transform* p) const {
    const std::uint64_t parentStamp = p ? p->kept_.stamp : 0;
    // Stamps are never reused, so a new parent never matches the old one's stamp.
    if ((kept_.made & kKeyed) && kept_.parentStamp == parentStamp && LocalsKept()) return;
    KeepLocals();
    kept_.parent = p;
    kept_.parentStamp = parentStamp;
    kept_.stamp = t_nextStamp++;
    // Assigning rather than OR-ing clears the bits of every world value at once, so each is made
    // again when next read.
    kept_.made = kKeyed;
}

const glm::mat4& Transform::KeptWorld() const {
    if (!(kept_.made & kWorld)) {
        // Uses the parent recorded by KeepUnder. The parent's matrix may itself be unmade, in
        // which case the call climbs until it meets a kept one or the root.
        const Transform* p = kept_.parent;
        kept_.world = p ? p->KeptWorld() * LocalMatrix() : LocalMatrix();
        kept_.made |= kWorld;
    }
    return kept_.world;
}

const glm::mat4& Transform::KeptInverse() const {
    if (!(kept_.made & kInverse)) {
        kept_.inverse = glm::inverse(KeptWorld());
        kept_.made |= kInverse;
    }
    return kept_.inverse;
}

const glm::quat& Transform::KeptRotation() const {
    if (!(kept_.made & kRotation)) {
        const Transform* p = kept_.parent;
        kept_.rotation = p ? p->KeptRotation() * localRotation : localRotation;
        kept_.made |= kRotation;
    }
    return kept_.rotation;
}

const glm::vec3& Transform::KeptLossyScale() const {
    if (!(kept_.made & kLossyScale)) {
        const Transform* p = kept_.parent;
        // Multiplied per axis, without rotation: a parent scale of (2, 1, 1) over a local (3, 1,
        // 1) gives (6, 1, 1).
        kept_.lossyScale = p ? p->KeptLossyScale() * localScale : localScale;
        kept_.made |= kLossyScale;
    }
    return kept_.lossyScale;
}

// Translation * rotation * scale: a point is scaled first, then rotated, then moved, so
// localPosition is not affected by this transform's own scale or rotation.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::WorldMatrix() const {
    Refresh();
    return KeptWorld();
}

// The reference points into kept_, so its contents change when the matrix is made again; copy it
// to hold on to a value.
const glm::mat4& Transform::WorldMatrixUnderFreshParent() const {
    const Transform* p = ParentTransform();
    // A parent never brought up to date has no stamp of its own yet: the whole chain is walked.
    if (p && !(p->kept_.made & kKeyed))
        Refresh();
    else
        KeepUnder(p);
    return KeptWorld();
}

const glm::vec3& Transform::KeptPosition(const Transform* p) const {
    // Without a parent the local position is the world position, so nothing is stored and
    // kPosition stays unset.
    if (!p) return localPosition;
    if (!(kept_.made & kPosition)) {
        kept_.position = glm::vec3(p->KeptWorld() * glm::vec4(localPosition, 1.0f));
        kept_.made |= kPosition;
    }
    return kept_.position;
}

glm::vec3 Transform::GetPosition() const {
    return KeptPosition(Refresh());
}

WorldPose Transform::GetWorldPose() const {
    const Transform* p = Refresh();
    return {KeptPosition(p), KeptRotation(), KeptLossyScale()};
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = Refresh();
    // Only the parent's inverse is needed: it takes the world point into the space in which
    // localPosition is measured.
    localPosition = p ? glm::vec3(p->KeptInverse() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::GetRotation() const {
    Refresh();
    return KeptRotation();
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = Refresh();
    // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    localRotation = p ? glm::inverse(p->KeptRotation()) * world : world;
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, which gives the order Z, X, Y. QuatToEuler has to extract
    // in the matching YXZ form, or angles would not survive a round trip.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Brings each angle into [0, 360). fmod keeps the sign, so -90 becomes 270; a rounding
        // leftover such as -0.0001 becomes 359.9999 and is then snapped to 0.
        d[i] = std::fmod(d[i], 360.0f);
        if (d[i] < 0) d[i] += 360.0f;
        if (d[i] > 359.9995f) d[i] = 0.0f;
    }
    return d;
}

glm::vec3 Transform::GetLocalEulerAngles() const {
    return QuatToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    localRotation = EulerToQuat(d);
}
glm::vec3 Transform::GetEulerAngles() const {
    return QuatToEuler(GetRotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(EulerToQuat(d));
}

glm::vec3 Transform::GetLossyScale() const {
    Refresh();
    return KeptLossyScale();
}

glm::vec3 Transform::Forward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Up() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Right() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - GetPosition();
    // A target at the transform's own position gives no direction, and normalizing it would divide
    // by zero; the rotation is left as it was.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // Within about 0.8 degrees of the up axis, dir and up no longer fix a sideways axis, so +Z
    // stands in, for example when looking straight up with the default worldUp.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(dir, up));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes; on the left it would turn
    // about the parent's.
    localRotation = localRotation * EulerToQuat(eulerDegrees);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    Refresh();
    return glm::vec3(KeptWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    Refresh();
    return glm::vec3(KeptInverse() * glm::vec4(world, 1.0f));
}

}  // namespace eng
