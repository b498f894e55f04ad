#pragma once
// Where the game keeps its files. First that is set wins:
//   the explicit override (the --data-dir option), $PET_DATA_DIR, $XDG_DATA_HOME/pet,
//   $HOME/.local/share/pet (the home directory of the user when HOME is unset).
// Empty values count as unset; a relative XDG_DATA_HOME is ignored, as the XDG rules ask.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct DataDirectory {
    bool ok = false;
    std::filesystem::path path;  // absolute when ok
    std::string error;           // one line when not ok
};

// Picks the directory; touches nothing on disk.
DataDirectory ChooseDataDirectory(const std::optional<std::string>& overrideDir);

// Picks the directory and creates it (with its parents) if it is missing.
DataDirectory ResolveDataDirectory(const std::optional<std::string>& overrideDir);

// Creates `dir` (with parents) if missing; returns an empty string or a one-line error.
std::string CreateDirectoryIfMissing(const std::filesystem::path& dir);

}  // namespace eng
