#pragma once
// What can still be read from a damaged preferences file once it has been moved aside: every
// row of its prefs table that reads whole, also past a damaged page (the table is read from
// both ends) and from a table of the wrong shape (a key that is not the primary key).
#include <filesystem>
#include <map>
#include <string>

#include "engine/store/PrefValue.h"

namespace eng {

struct SalvagedRows {
    std::map<std::string, PrefValue, std::less<>> values;  // by key; the later row of a key wins
    bool damagedPart = false;  // some part of the table could not be read
};

// Opens `file` read-only and reads what it can; nothing when it is no database at all.
SalvagedRows SalvageRows(const std::filesystem::path& file);

}  // namespace eng
