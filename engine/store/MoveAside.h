#pragma once
// Moving a damaged preferences file out of the way, so the game can start afresh while the
// old bytes stay on disk for a look later: prefs.sqlite -> prefs.sqlite.broken-20261223-101500
// (with -2, -3... when that name is taken). A write-ahead log goes along as <name>-wal and a
// rollback journal as <name>-journal; the shared-memory index is only a cache and is removed.
#include <ctime>
#include <filesystem>
#include <string>

namespace eng {

// The first free name for `file` broken at local time `when`.
std::filesystem::path PickAsideName(const std::filesystem::path& file, const std::tm& when);

struct AsideResult {
    bool ok = false;
    std::filesystem::path path;  // where the file went
    std::string error;           // one line when not ok
};

// Moves `file` and its companions aside, named after the current local time.
AsideResult MoveFileAside(const std::filesystem::path& file);

}  // namespace eng
