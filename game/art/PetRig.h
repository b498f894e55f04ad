#pragma once
// Poses the pet's parts every frame from its animator: in the late step it reads the current
// state's name and normalized time (and the need and variant parameters), asks the pose library
// for that state's pose and puts every part at its rest place plus the pose. The mouth picture
// and the cheeks' blush follow the pose's expression.
//
// A state that the game plays again and again (a slap while the finger drags over a cheek)
// restarts at 0 each time; the rig then keeps the pose moving on its own clock instead of
// freezing it at the first frame.
//
// Parts are found by name under the rig's object (see PetParts.h), so a copied pet poses its own
// parts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/art/PetLook.h"
#include "game/art/PetPoses.h"

namespace eng {
class Animator;
class AnimatorController;
}  // namespace eng

namespace art {

class PetRig : public eng::Component<PetRig> {
  public:
    PetRig();
    // A copied pet's rig finds the copy's parts, not the original's.
    PetRig(const PetRig& other);

    // The poses to use (the built-in library unless set).
    void SetLibrary(std::shared_ptr<const PetPoseLibrary> library) {
        library_ = std::move(library);
    }
    const PetPoseLibrary& library() const { return *library_; }

    // The part's object, or null when the rig has no such part.
    eng::GameObject* Part(PetPart part) const;

    // Poses now from the animator on this object (the idle pose when there is none).
    void Refresh();
    // Puts the parts in a pose (Refresh does this every late step).
    void ApplyPose(const PetPose& pose);
    const PetPose& currentPose() const { return pose_; }
    const std::string& posedState() const { return state_; }
    double posedTime() const { return time_; }

    // Repaints the fur parts in a look (wardrobe fur).
    void SetLook(const PetLook& look);
    const PetLook& look() const { return look_; }
    // Where the eyes look, as a small slide of both eyes in the eyes' own units (0: ahead).
    void SetGaze(glm::vec2 gaze) { gaze_ = gaze; }
    glm::vec2 gaze() const { return gaze_; }
    // Puts an eye variant's textures on the two eye materials.
    void SetEyes(int variant);
    // The materials of the left and right eye: each eye has its own, so an outfit can change one.
    eng::MaterialPtr leftEye() const;
    eng::MaterialPtr rightEye() const;

    void LateUpdate() override;

  private:
    void Resolve() const;
    // Finds where the pose's parameters sit in the animator's controller (again only when the
    // controller or its parameters change).
    void PlaceParameters(const eng::Animator& animator) const;
    PetPoseParams ReadParams(const eng::Animator& animator) const;
    // The library's pose for a state, found again only when the state, the library or its
    // registrations change.
    const PoseFunction* PoseFor(const std::string& state) const;

    std::shared_ptr<const PetPoseLibrary> library_;
    mutable std::array<eng::ObjectRef, kPetPartCount> parts_;
    mutable bool resolved_ = false;
    PetPose pose_;
    PetLook look_;
    std::string state_;
    glm::vec2 gaze_{0.0f};
    double time_ = 0.0;          // the normalized time the last pose used
    double animatorTime_ = 0.0;  // the animator's normalized time at the last pose
    // Where the pose's parameters sit (see PetRig.cpp's list), for paramsOf_ with paramsSeen_
    // parameters; the controller is held so its address is not reused by another.
    mutable std::shared_ptr<const eng::AnimatorController> paramsOf_;
    mutable std::size_t paramsSeen_ = 0;
    mutable std::array<int, 8> paramAt_{};
    // The pose last found for poseState_ in poseFrom_ at poseVersion_ (held, as paramsOf_ is).
    mutable std::shared_ptr<const PetPoseLibrary> poseFrom_;
    mutable std::uint64_t poseVersion_ = 0;
    mutable std::string poseState_;
    mutable const PoseFunction* poseFound_ = nullptr;
    // Each part's last turn in degrees (its bits) and its rotation.
    std::array<std::uint32_t, kPetPartCount> keptAngle_{};
    std::array<glm::quat, kPetPartCount> keptTurn_{};
    std::array<bool, kPetPartCount> turnKept_{};
};

}  // namespace art
