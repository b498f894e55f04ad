#include "game/art/PetPoses.h"

namespace art {

void PetPoseLibrary::Register(const std::string& state, PoseFunction pose) {
    poses_[state] = std::move(pose);
}

std::vector<std::string> PetPoseLibrary::States() const {
    std::vector<std::string> out;
    for (const auto& [name, fn] : poses_)
        out.push_back(name);
    return out;
}

PetPose PetPoseLibrary::Evaluate(const std::string& state, double normalizedTime,
                                 const PetPoseParams& params) const {
    auto it = poses_.find(state);
    if (it == poses_.end()) it = poses_.find(kIdleState);
    if (it == poses_.end() || !it->second) return PetPose{};
    return it->second(normalizedTime, params);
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
