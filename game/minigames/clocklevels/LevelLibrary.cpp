/*
 * Loads the level files and their time limits into one object that Get() builds on first use and
 * hands out from then on. DataFolder picks the folder, Read fills the two lists, and Playable
 * guards the access that Level gives to them.
 */
#include "game/minigames/clocklevels/LevelLibrary.h"

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/economy/DataFiles.h"
#include "game/minigames/clocklevels/LevelGenerator.h"

namespace clocklevels {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<LevelLibrary> g_library;

std::string DataFolder() {
    // An override only counts when it is set before the first Get(), because the library is kept
    // until the static reset.
    if (!LevelLibrary::folderOverride.empty()) return LevelLibrary::folderOverride;
    const std::string limits =
        FindDataFile(std::string(kLevelFolder) + "/" + std::string(kTimeLimitsFile));
    if (!limits.empty()) return fs::path(limits).parent_path().string();
    const std::string first = FindDataFile(std::string(kLevelFolder) + "/" + LevelFileName(1));
    return first.empty() ? std::string() : fs::path(first).parent_path().string();
}

}  // namespace

ENG_STATIC_RESET(ClockLevelLibrary) {
    g_library.reset();
    LevelLibrary::folderOverride.clear();
}

const LevelLibrary& LevelLibrary::Get() {
    if (!g_library) g_library = std::make_unique<LevelLibrary>(Read(DataFolder()));
    return *g_library;
}

LevelLibrary LevelLibrary::Read(const std::string& folder) {
    LevelLibrary library;
    const fs::path base = folder.empty() ? fs::path(kLevelFolder) : fs::path(folder);
    const fs::path limitsPath = base / kTimeLimitsFile;
    const TimeLimitsResult limits = ReadTimeLimits(limitsPath);
    if (!limits.ok())
        eng::LogError("clock levels: " + limitsPath.string() + ": " + limits.fault +
                      "; every level stays locked");
    library.timeLevel_ = limits.timeLevel;
    for (int n = 1; n <= kLevelCount; ++n) {
        const fs::path path = base / LevelFileName(n);
        LevelFileResult file = ReadLevelFile(path);
        if (!file.ok()) {
            eng::LogError("clock levels: " + path.string() + ": " + file.fault + "; level " +
                          std::to_string(n) + " stays locked");
            // The empty slot keeps level n at index n - 1; without it every later level would move
            // down by one.
            library.levels_.emplace_back(std::nullopt);
            continue;
        }
        // With 28 limits, levels 29 and 30 get this line. If the limits file itself failed, the
        // message above already covers all levels.
        if (limits.ok() && n > static_cast<int>(limits.timeLevel.size()))
            eng::LogError("clock levels: " + limitsPath.string() + ": no time limit for level " +
                          std::to_string(n) + "; it stays locked");
        library.levels_.emplace_back(std::move(file.clocks));
    }
    return library;
}

bool LevelLibrary::Playable(int n) const {
    // The range is tested first, so n = 0 never reaches index -1.
    return n >= 1 && n <= Count() && levels_[static_cast<std::size_t>(n - 1)].has_value() &&
           n <= static_cast<int>(timeLevel_.size());
}

const std::vector<DataObject>* LevelLibrary::Level(int n) const {
    // The pointer leads into this library's own list, so it must not outlive the library.
    return Playable(n) ? &*levels_[static_cast<std::size_t>(n - 1)] : nullptr;
}

}  // namespace clocklevels
