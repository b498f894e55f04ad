#pragma once
// Poses by animation state: a pose function turns the state's normalized time (and the
// animator's parameters) into part offsets, rotations, scales and an expression. A library maps
// state names to pose functions; a state without one is drawn with the idle pose.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/art/PetParts.h"

namespace art {

inline constexpr const char* kIdleState = "1_Idle";

// What a pose may look at besides the time.
struct PetPoseParams {
    // The need flags the meters write ("Food", "Wc", "Play", "Spavaj"): 1 while pressing.
    float food = 0.0f;
    float wc = 0.0f;
    float play = 0.0f;
    float sleep = 0.0f;
    // Reaction variants ("Random", "noga", "stomak") and "toLoveYou".
    int random = 0;
    int noga = 0;
    int stomak = 0;
    bool toLoveYou = false;
    double stateLength = 1.0;  // seconds of one pass of the state at speed 1
};

// normalizedTime counts passes: 0..1 in the first, 2.25 a quarter into the third.
using PoseFunction = std::function<PetPose(double normalizedTime, const PetPoseParams&)>;

class PetPoseLibrary {
  public:
    // A later registration of the same state replaces the earlier one.
    void Register(const std::string& state, PoseFunction pose);
    bool Has(const std::string& state) const { return poses_.count(state) > 0; }
    std::vector<std::string> States() const;

    // The state's pose, or the idle pose for a state without one (or the rest pose when there is
    // no idle pose either).
    PetPose Evaluate(const std::string& state, double normalizedTime,
                     const PetPoseParams& params) const;
    // The pose Evaluate uses for the state (null: the rest pose). It stays valid, and the one
    // Evaluate would pick, until the library's version changes.
    const PoseFunction* Find(const std::string& state) const;
    // Counts registrations, so a reader can keep what Find gave.
    std::uint64_t version() const { return version_; }

    // Every pose the game ships with.
    static std::shared_ptr<const PetPoseLibrary> BuiltIn();

  private:
    std::map<std::string, PoseFunction> poses_;
    std::uint64_t version_ = 0;
};

// Adds the shipped poses to a library (PetPoses*.cpp).
void AddIdlePoses(PetPoseLibrary& library);
void AddReactionPoses(PetPoseLibrary& library);

// Helpers for writing poses.
namespace pose {
// The fraction of the current pass, 0..1.
double Phase(double normalizedTime);
// 0 outside [start, start + length], rising to 1 in the middle and back: a blink, a twitch.
float Bump(double phase, double start, double length);
// sin(2 pi (cycles * phase + shift)): a wave that repeats `cycles` times per pass.
float Wave(double phase, double cycles, double shift = 0.0);
// The idle pose: blinking, breathing, a swaying tail; pressing needs show in the face.
PetPose Idle(double normalizedTime, const PetPoseParams& params);
}  // namespace pose

}  // namespace art
