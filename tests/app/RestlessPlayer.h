#pragma once
// A restless player as a script: taps, drags, the back key, focus changes and room switches at
// seeded random moments all over the home scene, for `seconds` of game time, then quit.
#include <string>

namespace pettest {

std::string RestlessPlayer(unsigned seed, double seconds);

}  // namespace pettest
