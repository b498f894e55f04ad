#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct Options {
    bool headless = false;
    std::optional<int> scene;
    std::optional<long long> frames;
    std::optional<double> seconds;
    bool realtime = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> now;  // YYYY-MM-DDTHH:MM:SS, validated
    std::optional<std::string> dumpState;
    std::string host = "sim";  // none | sim
    std::optional<std::string> micFile;
    std::optional<std::string> audioOut;  // WAV file of what the speakers play
    std::optional<std::string> script;
    std::optional<std::string> screenshot;  // PNG written at the end of the run
    bool help = false;                      // print UsageText and exit 0
    bool version = false;  // print VersionText and exit 0 (--help wins when both are given)
};

// The options, or a one-line error.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args);
// The command line with a line on each option (what --help prints).
std::string UsageText();
// "pet <version>" with the project's version (what --version prints).
std::string VersionText();
