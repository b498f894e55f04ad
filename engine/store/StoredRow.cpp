/*
 * Turns a result row into a key and a typed value. ReadStoredRow takes the type from the row's own
 * type column, then ReadStoredValue checks the value's storage class against it, so one mismatch
 * drops the whole row.
 */
#include "engine/store/StoredRow.h"

#include <sqlite3.h>

#include <limits>

namespace eng {

std::string ColumnString(sqlite3_stmt* s, int column) {
    if (sqlite3_column_type(s, column) == SQLITE_BLOB) {
        const void* bytes = sqlite3_column_blob(s, column);
        const int n = sqlite3_column_bytes(s, column);
        return bytes ? std::string(static_cast<const char*>(bytes), n) : std::string();
    }
    // Text as UTF-8: SQLite converts from a UTF-16 file's encoding.
    const unsigned char* text = sqlite3_column_text(s, column);
    // Asked for after the text call, so it counts the converted UTF-8 bytes; passing the length
    // also keeps any zero bytes inside the text.
    const int n = sqlite3_column_bytes(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text), n) : std::string();
}

std::optional<PrefValue> ReadStoredValue(PrefType type, sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 i = sqlite3_column_int64(s, column);
            if (type == PrefType::Float) return PrefValue(static_cast<float>(i));
            // An Int outside the range of int is refused, not wrapped: 2147483648 gives nullopt. A
            // Float takes any integer, rounded to the nearest float.
            if (type == PrefType::Int && i >= std::numeric_limits<int>::min() &&
                i <= std::numeric_limits<int>::max())
                return PrefValue(static_cast<int>(i));
            return std::nullopt;
        }
        case SQLITE_FLOAT:
            if (type != PrefType::Float) return std::nullopt;
            return PrefValue(static_cast<float>(sqlite3_column_double(s, column)));
        case SQLITE_NULL:
            if (type != PrefType::Float) return std::nullopt;
            // SQLite stores a NaN as NULL, so a NULL in a Float row reads back as NaN.
            return PrefValue(std::numeric_limits<float>::quiet_NaN());
        default:  // text or blob: the bytes as they are
            if (type != PrefType::String) return std::nullopt;
            return PrefValue(ColumnString(s, column));
    }
}

std::optional<StoredRow> ReadStoredRow(sqlite3_stmt* s, int first) {
    if (sqlite3_column_type(s, first) == SQLITE_NULL) return std::nullopt;
    std::optional<PrefType> type = ParseTypeName(ColumnString(s, first + 1));
    if (!type) return std::nullopt;
    std::optional<PrefValue> value = ReadStoredValue(*type, s, first + 2);
    if (!value) return std::nullopt;
    return StoredRow{ColumnString(s, first), std::move(*value)};
}

}  // namespace eng
