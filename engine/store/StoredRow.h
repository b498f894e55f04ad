#pragma once
// Reading one row of the prefs table: its key, its type name and its value as the game's type.
// Text is read as UTF-8 whatever the file's own encoding (a store made in UTF-16 reads the same).
#include <optional>
#include <string>

#include "engine/store/PrefValue.h"

struct sqlite3_stmt;

namespace eng {

// The column as UTF-8 text (a blob as its bytes); empty for NULL.
std::string ColumnString(sqlite3_stmt* s, int column);

// The value column for a row of `type`; nullopt when the value does not fit the type.
std::optional<PrefValue> ReadStoredValue(PrefType type, sqlite3_stmt* s, int column);

// A row read by "SELECT key, type, value ..." from column `first` on; nullopt when unusable.
struct StoredRow {
    std::string key;
    PrefValue value;
};
std::optional<StoredRow> ReadStoredRow(sqlite3_stmt* s, int first = 0);

}  // namespace eng
