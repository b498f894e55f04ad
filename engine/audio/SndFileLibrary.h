#pragma once
// libsndfile, loaded the first time a sound file is read or written rather than when the game
// starts: it brings eight codec libraries along, and most runs never touch a sound file.
#include <sndfile.h>

namespace eng {

struct SndFileApi {
    decltype(&sf_open) open;
    decltype(&sf_close) close;
    decltype(&sf_readf_float) readFloat;
    decltype(&sf_writef_float) writeFloat;
    decltype(&sf_command) command;
    decltype(&sf_strerror) strerror;
};

// The library's functions; null (said once in the log) when it cannot be loaded.
const SndFileApi* SndFile();

}  // namespace eng
