#pragma once
// The shipped levels, read once a run from the data folder's clocklevels/: each level's file
// and its time limit. A level whose file is missing or malformed, or that has no time limit, is
// logged once (one line naming the file and the fault) and cannot be played: its button stays
// locked.
#include <optional>
#include <string>
#include <vector>

#include "game/minigames/clocklevels/LevelFile.h"

namespace clocklevels {

class LevelLibrary {
  public:
    // Another folder of level files (tests); empty: the data folder's clocklevels/.
    static inline std::string folderOverride;

    // The levels of this run (read on first use).
    static const LevelLibrary& Get();
    // Reads a folder now (the first use does it for the data folder).
    static LevelLibrary Read(const std::string& folder);

    int Count() const { return static_cast<int>(levels_.size()); }
    // Level n (1-based) has a file that was read and a time limit.
    bool Playable(int n) const;
    // The clocks of level n; null when it is not playable.
    const std::vector<DataObject>* Level(int n) const;
    // The time limits, level n at n - 1 (may be shorter than the level list).
    const std::vector<int>& timeLevel() const { return timeLevel_; }

  private:
    std::vector<std::optional<std::vector<DataObject>>> levels_;
    std::vector<int> timeLevel_;
};

}  // namespace clocklevels
