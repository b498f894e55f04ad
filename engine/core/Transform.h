#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
// Axes: right +X, up +Y, forward +Z; Euler angles are degrees applied Z, then X, then Y.
//
// The world values (matrix, its inverse, position, rotation, lossy scale) are kept once made and
// made again only when this transform's own fields or a parent's kept state changed. The fields
// are public, so every query compares them bit for bit with those the kept values came from, up
// the chain; the kept values are computed with the same arithmetic as a fresh computation, so a
// query answers the same floats either way. Not for use from several threads at once.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;

// World position, rotation and lossy scale together.
struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lossyScale{1.0f};
};

class Transform {
  public:
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& world);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& world);

    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    // Scale of the whole chain (approximate under rotation, exact for axis-aligned parents).
    glm::vec3 GetLossyScale() const;
    // GetPosition, GetRotation and GetLossyScale in one walk up the chain.
    WorldPose GetWorldPose() const;

    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    void Translate(const glm::vec3& delta) { SetPosition(GetPosition() + delta); }
    void Rotate(const glm::vec3& eulerDegrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    // The same matrix for a walk down the tree that has just asked the parent's world values (any
    // query) with nothing written to the chain since: only this transform's fields are compared,
    // not its parents' again.
    const glm::mat4& WorldMatrixUnderFreshParent() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

  private:
    // The bits of localPosition, localRotation and localScale.
    using LocalBits = std::array<std::uint32_t, 10>;

    // World values and what they were made from. A copied transform starts with none kept.
    struct Kept {
        Kept() = default;
        Kept(const Kept&) {}
        Kept& operator=(const Kept&) {
            made = 0;
            return *this;
        }
        LocalBits locals{};
        const Transform* parent = nullptr;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;  // names this kept state; never reused by any transform
        std::uint8_t made = 0;    // which values below are made (kKeyed: the rest is set)
        glm::mat4 world{1.0f};
        glm::mat4 inverse{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 position{0.0f};
        glm::vec3 lossyScale{1.0f};
    };

    const Transform* ParentTransform() const;
    // Whether the fields are bit for bit those the kept values were made from; keeping them.
    bool LocalsKept() const;
    void KeepLocals() const;
    // Brings the kept state of this transform and its parents up to date; returns the parent.
    const Transform* Refresh() const;
    // Brings this transform's kept state up to date under a parent whose own is (or none).
    void KeepUnder(const Transform* parent) const;
    // These read the kept state; Refresh must have run on this transform since its last change.
    const glm::mat4& KeptWorld() const;
    const glm::mat4& KeptInverse() const;
    const glm::quat& KeptRotation() const;
    const glm::vec3& KeptLossyScale() const;
    const glm::vec3& KeptPosition(const Transform* parent) const;

    friend class GameObject;
    friend class Scene;
    // The parent object's transform, kept by GameObject and Scene as the parent changes (the
    // chain is walked at every query; going through the owner would touch one more cache line
    // per level).
    const Transform* parent_ = nullptr;
    mutable Kept kept_;
};

}  // namespace eng
