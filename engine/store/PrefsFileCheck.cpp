/*
 * Judges an open database by running queries on it and turns the answers into a verdict with a
 * reason. InspectPrefsFile checks the pages first and goes on to CheckTable only when they are
 * sound. A query that fails goes through FromFailure, where the result code decides between
 * Damaged and Unreadable.
 */
#include "engine/store/PrefsFileCheck.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/store/SqliteHandle.h"

namespace eng {
namespace {

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A NULL column comes back as a null pointer, from which a std::string must not be built, so NULL
// and empty text look alike to callers.
std::string ColumnText(sqlite3_stmt* s, int column) {
    const unsigned char* t = sqlite3_column_text(s, column);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
}

FileInspection FromFailure(const sqlite::Failure& f) {
    return {IsDamageCode(f.code) ? FileVerdict::Damaged : FileVerdict::Unreadable,
            OneLine(f.message)};
}

// Runs a query and collects its rows of text columns, or returns the failure.
bool Rows(sqlite3* db, const char* sql, int columns, std::vector<std::vector<std::string>>& rows,
          sqlite::Failure& failure) {
    sqlite::Statement s = sqlite::Prepare(db, sql, failure);
    if (!s) return false;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(ColumnText(s.get(), c));
        rows.push_back(std::move(row));
    }
    if (rc == SQLITE_DONE) return true;
    failure = sqlite::LastFailure(db);
    return false;
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

FileInspection CheckTable(sqlite3* db) {
    sqlite::Failure f;
    std::vector<std::vector<std::string>> objects;
    if (!Rows(db, "SELECT type, name FROM sqlite_schema", 2, objects, f)) return FromFailure(f);
    if (objects.empty()) return {FileVerdict::Blank, {}};
    // Searches objects of every kind, so a view called prefs is reported as a view instead of as a
    // missing table.
    auto prefs = std::find_if(objects.begin(), objects.end(),
                              [](const auto& row) { return row[1] == "prefs"; });
    if (prefs == objects.end()) return {FileVerdict::Damaged, "it has no prefs table"};
    if ((*prefs)[0] != "table")
        return {FileVerdict::Damaged, "prefs is a " + (*prefs)[0] + ", not a table"};

    std::vector<std::vector<std::string>> columns;
    if (!Rows(db, "SELECT name, type, pk FROM pragma_table_info('prefs')", 3, columns, f))
        return FromFailure(f);
    std::string names;
    for (const auto& c : columns)
        names += (names.empty() ? "" : ", ") + c[0];
    // The size test comes first because it guards the indexing after it. Order counts: (key,
    // value, type) is refused.
    bool shape = columns.size() == 3 && columns[0][0] == "key" && columns[1][0] == "type" &&
                 columns[2][0] == "value";
    if (!shape)
        return {FileVerdict::Damaged,
                "table prefs has columns (" + names + ") instead of (key, type, value)"};
    // pk is a column's 1-based place in the primary key, or 0 outside it, so 1, 0, 0 means that
    // key alone forms it. A declared type of "text" passes as well as "TEXT".
    if (Upper(columns[0][1]) != "TEXT" || columns[0][2] != "1" || columns[1][2] != "0" ||
        columns[2][2] != "0")
        return {FileVerdict::Damaged, "column prefs.key is not the TEXT primary key"};
    return {FileVerdict::Usable, {}};
}

}  // namespace

bool IsDamageCode(int primaryCode) {
    // Needs the primary code: an extended one such as SQLITE_CORRUPT_VTAB (267 = 11 + 256) would
    // match none of these.
    return primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT ||
           primaryCode == SQLITE_FORMAT;
}

FileInspection InspectPrefsFile(sqlite3* db) {
    sqlite::Failure f;
    std::vector<std::vector<std::string>> check;
    if (!Rows(db, "PRAGMA quick_check", 1, check, f)) return FromFailure(f);
    // A sound file answers with one row, "ok"; otherwise the rows list problems, and the first
    // becomes the reason.
    if (check.empty() || check[0][0] != "ok")
        return {FileVerdict::Damaged,
                "quick_check: " + OneLine(check.empty() ? "no answer" : check[0][0])};
    return CheckTable(db);
}

}  // namespace eng
