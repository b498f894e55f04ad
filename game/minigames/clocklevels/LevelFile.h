#pragma once
// Level files of the clock game: a JSON array with one object per clock, {"p": [4 integers],
// "s": [4 integers]}. Each array is a 2D vector written as [whole x, part of x, whole y, part
// of y]. Reading divides the parts by 60; the authoring writer multiplies them by 100 (the
// shipped files are written in sixtieths by the level generator, so they read back exactly).
#include <array>
#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace clocklevels {

// One clock of a level file.
struct DataObject {
    glm::vec3 position{0.0f};  // z is 0
    glm::vec3 scale{1.0f};     // z is 2

    // From the file's four-integer arrays.
    static DataObject FromArrays(const std::array<int, 4>& p, const std::array<int, 4>& s);
};

// The authoring writer's record of one clock: parts in hundredths, truncated toward zero.
struct LevelData {
    std::array<int, 4> p{};
    std::array<int, 4> s{};

    static LevelData From(glm::vec3 position, glm::vec3 scale);
    static std::array<int, 4> Encode(float x, float y);
};

struct LevelFileResult {
    std::vector<DataObject> clocks;
    std::string fault;  // empty when the file was read; else what is wrong with it
    bool ok() const { return fault.empty(); }
};

// Parses a level file's text.
LevelFileResult ParseLevelFile(const std::string& text);
// Reads and parses the file at `path` ("not found" when it does not exist).
LevelFileResult ReadLevelFile(const std::filesystem::path& path);

// The text of a level file with these clocks, each array as given.
std::string WriteLevelFile(const std::vector<LevelData>& clocks);

// The time limits of the levels (seconds of level n at index n - 1): the file
// "timeLevel.json" beside the level files, {"timeLevel": [13, 14, ...]}.
struct TimeLimitsResult {
    std::vector<int> timeLevel;
    std::string fault;
    bool ok() const { return fault.empty(); }
};
TimeLimitsResult ParseTimeLimits(const std::string& text);
TimeLimitsResult ReadTimeLimits(const std::filesystem::path& path);
std::string WriteTimeLimits(const std::vector<int>& timeLevel);

// The name of level n's file ("7.json") and of the time limits' file.
std::string LevelFileName(int level);
inline constexpr const char* kTimeLimitsFile = "timeLevel.json";
// The folder of the level files in the data folder.
inline constexpr const char* kLevelFolder = "clocklevels";

}  // namespace clocklevels
