#pragma once
// Finding the data files that ship with the game (the catalogue, level files).
#include <filesystem>
#include <string>
#include <string_view>

// The places the data is looked for, in this order:
//  1. the installed layout beside the program: <program folder>/<installedFromProgram>
//     (bin/ or games/ next to share/pet/);
//  2. data/ in the program's folder and each folder above it (a build tree: the program sits in
//     build/<kind>/, the data in the repository root);
//  3. the data folder of the prefix the game was configured for;
//  4. data/ in the working directory and each folder above it.
// Empty paths are skipped.
struct DataSearch {
    std::filesystem::path programDir;
    std::filesystem::path installedFromProgram;
    std::filesystem::path configuredDataDir;
    std::filesystem::path workingDir;
};

// The places of this process: the running program's folder, the layout and prefix it was built
// for, and the working directory.
DataSearch ThisProgramsDataSearch();

// The path of <name> in the first place of `where` that holds it; empty when none does.
std::string FindDataFileIn(const DataSearch& where, std::string_view name);

// FindDataFileIn(ThisProgramsDataSearch(), name).
std::string FindDataFile(std::string_view name);
