#pragma once
// Decides whether an opened preferences file can be used: SQLite's quick check of the pages,
// then the shape of the one table: prefs(key TEXT PRIMARY KEY, type, value).
#include <string>

struct sqlite3;

namespace eng {

enum class FileVerdict {
    Usable,      // our table, intact
    Blank,       // a database with nothing in it (a new or zero-length file)
    Damaged,     // not a database, corrupt, or another schema: to be moved aside
    Unreadable,  // could not be checked (busy, I/O): leave the file alone
};

struct FileInspection {
    FileVerdict verdict = FileVerdict::Unreadable;
    std::string reason;  // one line; empty when usable
};

FileInspection InspectPrefsFile(sqlite3* db);

// SQLite result codes that mean the bytes are bad, as opposed to the disk or a lock.
bool IsDamageCode(int primaryCode);

}  // namespace eng
