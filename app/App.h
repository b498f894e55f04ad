#pragma once
// Runs the game for one command line: sets up the data directory, log, store and engine,
// runs the frames and leaves the game the way a player does.
#include <string>
#include <vector>

#include "app/Options.h"

namespace ExitCode {
inline constexpr int Ok = 0;
inline constexpr int Failure = 1;  // no display, data directory unusable or in use
inline constexpr int BadArguments = 2;
}  // namespace ExitCode

int RunApp(const std::vector<std::string>& args);
int RunGame(const Options& options);
