#pragma once
// Raising or lowering the pitch of a sound while keeping its length (SoundTouch's time-domain
// pitch shift), so a voice sounds higher but says its words in the same time. A source whose
// `pitchShift` is not 1 plays its clip through this (AudioSource.h).
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

inline constexpr float kMinPitchShift = 0.25f;
inline constexpr float kMaxPitchShift = 4.0f;

// `mono` shifted by `factor` (1.5 is a fifth up), exactly as many samples long as it and lined
// up with it in time (the shifter's start-up delay is taken out). The factor is kept within
// kMinPitchShift..kMaxPitchShift; 1 returns the samples unchanged.
std::vector<float> PitchShifted(std::span<const float> mono, int sampleRate, float factor);

// A copy of the clip with every channel shifted; null for a null clip.
ClipPtr PitchShiftedClip(const ClipPtr& clip, float factor);

}  // namespace eng
