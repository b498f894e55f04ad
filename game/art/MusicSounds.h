#pragma once
// The music of the home, synthesized: the xylophone's eight bars C5 to C6 tuned to their
// pitches ("xyl-C5", "xyl-D5", "xyl-E5", "xyl-F5", "xyl-G5", "xyl-A5", "xyl-H5", "xyl-C6"; H is
// the B of the scale), the two drum hits ("drum-1" a deep tom, "drum-2" a snare), the guitar
// show's song ("guitar-song", plucked strings, 8 s), the background tunes ("bg-1", "bg-2",
// "bg-3", soft and quiet under the pet), the television's jingle ("tv-jingle") and the
// interface's confirmation ("confirm").
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace art {

// The clip, made on first use; null (and logged) for a name with no recipe.
eng::ClipPtr MusicClip(const std::string& name);
std::vector<std::string> MusicClipNames();
// The samples a music clip is made of, synthesised now (empty for a name with no recipe).
std::vector<float> MakeMusicSamples(const std::string& name);
// The frequency in Hz of a xylophone bar by its note name ("C5" ... "H5", "C6").
float XylophoneBarHz(const std::string& note);

}  // namespace art
