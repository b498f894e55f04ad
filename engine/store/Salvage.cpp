/*
 * Recovers the rows that can still be read from a damaged preferences file. SalvageRows opens a
 * temporary copy, makes sure it has a prefs table and scans it forward by rowid. If that scan
 * breaks off, a second one comes from the far end towards the break, and the two are merged.
 * Rowids travel with the values until the end, because the higher one decides between rows with
 * the same key.
 */
#include "engine/store/Salvage.h"

#include <sqlite3.h>

#include <optional>

#include "engine/store/SqliteHandle.h"
#include "engine/store/StoredRow.h"

namespace eng {
namespace {

// What one pass found: for each key the row with the highest rowid seen, and whether the pass
// broke off before its end.
struct Scan {
    std::map<std::string, std::pair<sqlite3_int64, PrefValue>, std::less<>> rows;
    bool failed = false;
};

// Reads rows in rowid order (or reversed) until the end or the first row that cannot be read;
// stops at `stopAt` (exclusive) when given.
void ScanRows(sqlite3* db, bool reverse, std::optional<sqlite3_int64> stopAt, Scan& scan,
              sqlite3_int64& last) {
    sqlite::Failure f;
    sqlite::Statement s =
        sqlite::Prepare(db,
                        reverse ? "SELECT rowid, key, type, value FROM prefs ORDER BY rowid DESC"
                                : "SELECT rowid, key, type, value FROM prefs ORDER BY rowid",
                        f);
    if (!s) {
        scan.failed = true;
        return;
    }
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const sqlite3_int64 rowid = sqlite3_column_int64(s.get(), 0);
        // With stopAt 40 the reverse scan takes 42 and 41 and returns at 40. That is a normal end,
        // so `failed` stays unset.
        if (stopAt && (reverse ? rowid <= *stopAt : rowid >= *stopAt)) return;
        // Advanced before the row is decoded, so a row that ReadStoredRow turns down still counts
        // as passed.
        last = rowid;
        std::optional<StoredRow> row = ReadStoredRow(s.get(), 1);
        if (!row) continue;
        auto it = scan.rows.find(row->key);
        // A damaged file can hold a key twice. Comparing rowids makes the result the same in both
        // directions: 7 replaces 3, and 3 never replaces 7.
        if (it == scan.rows.end() || it->second.first < rowid)
            scan.rows.insert_or_assign(std::move(row->key),
                                       std::make_pair(rowid, std::move(row->value)));
    }
    if (rc != SQLITE_DONE) scan.failed = true;
}

bool HasPrefsTable(sqlite3* db) {
    sqlite::Failure f;
    sqlite::Statement s = sqlite::Prepare(
        db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", f);
    return s && sqlite3_step(s.get()) == SQLITE_ROW;
}

// The moved-aside file stays as it was: its rows are read from a copy (with its log), which
// SQLite may recover and change as it likes and which is removed afterwards.
class Copy {
  public:
    explicit Copy(const std::filesystem::path& file) : path_(file) {
        path_ += ".salvage";
        // Clears leftovers of an earlier run, since copy_file without options fails when the
        // target exists.
        Remove();
        std::error_code ec;
        std::filesystem::copy_file(file, path_, ec);
        std::filesystem::path wal = file;
        wal += "-wal";
        if (!ec && std::filesystem::exists(wal, ec))
            std::filesystem::copy_file(wal, Companion("-wal"), ec);
        ok_ = !ec;
    }
    ~Copy() { Remove(); }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    bool ok() const { return ok_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path Companion(const char* suffix) const {
        std::filesystem::path p = path_;
        p += suffix;
        return p;
    }
    void Remove() {
        std::error_code ec;
        // The empty suffix names the copy itself; SQLite may have made the other files beside it.
        // A file that does not exist is no error here.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(Companion(suffix), ec);
    }
    std::filesystem::path path_;
    bool ok_ = false;
};

}  // namespace

SalvagedRows SalvageRows(const std::filesystem::path& file) {
    SalvagedRows out;
    // Declared before the connection, so it is destroyed after it: the database is closed by the
    // time the copy's files are removed.
    const Copy copy(file);
    if (!copy.ok()) return out;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(copy.path().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Takes the handle before rc is examined, because sqlite3_open_v2 usually gives one even on
    // failure and it has to be closed.
    sqlite::Db db(raw);
    if (rc != SQLITE_OK || !HasPrefsTable(db.get())) return out;

    Scan scan;
    // Stays 0 if the forward pass reads no row at all; the backward pass then goes down through
    // all the positive rowids it can reach.
    sqlite3_int64 lastForward = 0;
    ScanRows(db.get(), false, std::nullopt, scan, lastForward);
    if (scan.failed) {
        // Past the damage: from the other end back to where the first pass stopped.
        Scan tail;
        sqlite3_int64 lastBackward = 0;
        ScanRows(db.get(), true, lastForward, tail, lastBackward);
        for (auto& [key, row] : tail.rows) {
            auto it = scan.rows.find(key);
            if (it == scan.rows.end() || it->second.first < row.first)
                scan.rows.insert_or_assign(key, std::move(row));
        }
    }
    // The first pass alone settles this: the second runs only after it has failed, so tail.failed
    // would add nothing.
    out.damagedPart = scan.failed;
    for (auto& [key, row] : scan.rows)
        out.values.emplace(key, std::move(row.second));
    return out;
}

}  // namespace eng
