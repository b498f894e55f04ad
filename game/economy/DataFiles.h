#pragma once
// Finding the data files that ship with the game (the catalogue, level files).
#include <string>
#include <string_view>

// The path of data/<name>, looked for in the program's folder and each folder above it (the
// program sits in build/<kind>/, the data in the repository root), then in the working directory
// and each folder above it. Empty when none holds it.
std::string FindDataFile(std::string_view name);
