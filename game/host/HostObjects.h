#pragma once
// The names of the scene objects the host answers, as the scenes name them.
namespace HostObjects {
inline constexpr const char* Ads = "Ads";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Permission = "RecordingPermission";
inline constexpr const char* MicrophoneCheck = "MicrophoneAgain";
}  // namespace HostObjects
