#pragma once
// Sound files through libsndfile. LoadWav reads any format libsndfile knows (WAV, FLAC, OGG...)
// into a float clip named after the file (without folder and extension).
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

// The clip, or null with the reason logged and put in `error` (when given). The message names
// the file and says whether it is missing, not a sound file, or could not be read.
ClipPtr LoadWav(const std::string& path, std::string* error = nullptr);

enum class WavFormat { Pcm16, Float32 };

// Writes the clip as a WAV file (16-bit samples are clipped to -1..1). False with the reason
// logged and put in `error` when it cannot.
bool SaveWav(const AudioClip& clip, const std::string& path, WavFormat format = WavFormat::Pcm16,
             std::string* error = nullptr);

}  // namespace eng
