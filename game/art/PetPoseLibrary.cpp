/*
 * Looks up pose functions by state name, falling back to the idle pose and then to an unmoved
 * pose, and builds the shared set of shipped poses once, on first use.
 */
#include "game/art/PetPoses.h"

namespace art {

void PetPoseLibrary::Register(const std::string& state, PoseFunction pose) {
    poses_[state] = std::move(pose);
    // Counted for a replacement too: the entry's address stays the same while its function
    // changes.
    ++version_;
}

std::vector<std::string> PetPoseLibrary::States() const {
    std::vector<std::string> out;
    for (const auto& [name, fn] : poses_)
        out.push_back(name);
    return out;
}

const PoseFunction* PetPoseLibrary::Find(const std::string& state) const {
    auto it = poses_.find(state);
    if (it == poses_.end()) it = poses_.find(kIdleState);
    // An entry holding an empty function gives the rest pose; it does not fall back to idle.
    if (it == poses_.end() || !it->second) return nullptr;
    return &it->second;
}

PetPose PetPoseLibrary::Evaluate(const std::string& state, double normalizedTime,
                                 const PetPoseParams& params) const {
    const PoseFunction* pose = Find(state);
    return pose ? (*pose)(normalizedTime, params) : PetPose{};
}

std::shared_ptr<const PetPoseLibrary> PetPoseLibrary::BuiltIn() {
    static const std::shared_ptr<const PetPoseLibrary> library = [] {
        auto lib = std::make_shared<PetPoseLibrary>();
        AddIdlePoses(*lib);
        AddReactionPoses(*lib);
        return lib;
    }();
    return library;
}

}  // namespace art
