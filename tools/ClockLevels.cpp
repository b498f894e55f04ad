// clock-levels: makes the clock game's level files and checks them.
//   clock-levels write DIR   generates the levels into DIR (1.json ... 30.json, timeLevel.json)
//   clock-levels check DIR   reads DIR's levels and checks each can be won within its time
//                            limit and that the levels grow harder; one line per fault
#include <iostream>
#include <string>

#include "game/minigames/clocklevels/LevelGenerator.h"

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "write" && std::string(argv[1]) != "check")) {
        std::cerr << "usage: clock-levels write|check DIR\n";
        return 2;
    }
    const std::string mode = argv[1];
    const std::string folder = argv[2];
    if (mode == "write") {
        const auto levels = clocklevels::GenerateLevels();
        if (static_cast<int>(levels.size()) != clocklevels::kLevelCount) {
            std::cerr << "clock-levels: only " << levels.size() << " of "
                      << clocklevels::kLevelCount << " levels could be placed\n";
            return 1;
        }
        if (const std::string error = clocklevels::WriteLevels(levels, folder); !error.empty()) {
            std::cerr << "clock-levels: " << error << '\n';
            return 1;
        }
        std::cout << "clock-levels: wrote " << levels.size() << " levels to " << folder << '\n';
    }
    const auto faults = clocklevels::CheckLevelFolder(folder);
    for (const std::string& fault : faults)
        std::cerr << "clock-levels: " << fault << '\n';
    if (!faults.empty()) return 1;
    std::cout << "clock-levels: " << clocklevels::kLevelCount
              << " levels winnable in time, each harder than the one before\n";
    return 0;
}
