#pragma once
// The names of the scene objects the host answers, as the scenes name them, and the answers the
// game takes from the host: any other object or operation is refused before it reaches a scene.
#include <string>
#include <utility>
#include <vector>

namespace HostObjects {
inline constexpr const char* Ads = "Ads";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Permission = "RecordingPermission";
inline constexpr const char* MicrophoneCheck = "MicrophoneAgain";

// (object, operation) of every answer the host may send.
inline std::vector<std::pair<std::string, std::string>> AcceptedAnswers() {
    return {{Ads, "IzAS_statusRewardVideo"},
            {Ads, "IzAS_OdgledaoVideo"},
            {Loading, "nastaviContinueIzAS"},
            {Permission, "GivePremissionToRecordAudioFromAS"},
            {MicrophoneCheck, "IzASo_Mikrofon"}};
}
}  // namespace HostObjects
