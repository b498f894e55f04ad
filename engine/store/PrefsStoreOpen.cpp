// Opening a data directory's store: lock, check what is on disk, load it, get ready to write.
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/MoveAside.h"
#include "engine/store/PrefsFileCheck.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/Salvage.h"
#include "engine/store/StoredRow.h"

namespace eng {
namespace fs = std::filesystem;

class PrefsStoreOpener {
  public:
    static PrefsOpenResult Open(const fs::path& dataDir);

  private:
    // Opens the file and loads its rows into `store`; Usable/Blank leave the connection open.
    static FileInspection Load(PrefsStore& store);
    static FileInspection LoadRows(PrefsStore& store);
    // WAL, the table, the prepared statements; empty string or a one-line error. `blank`: the
    // file holds nothing yet.
    static std::string Prepare(PrefsStore& store, bool blank);
};

namespace {

constexpr int kBusyTimeoutMs = 250;

}  // namespace

FileInspection PrefsStoreOpener::LoadRows(PrefsStore& store) {
    sqlite::Failure f;
    sqlite3* db = store.db_.get();
    sqlite::Statement s = sqlite::Prepare(db, "SELECT key, type, value FROM prefs", f);
    if (!s)
        return {IsDamageCode(f.code) ? FileVerdict::Damaged : FileVerdict::Unreadable, f.message};
    int skipped = 0;
    std::string firstSkipped;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        std::optional<StoredRow> row = ReadStoredRow(s.get());
        if (!row) {
            if (skipped++ == 0) firstSkipped = ColumnString(s.get(), 0);
            continue;
        }
        store.values_.insert_or_assign(std::move(row->key), std::move(row->value));
    }
    if (rc != SQLITE_DONE) {
        f = sqlite::LastFailure(db);
        return {IsDamageCode(f.code) ? FileVerdict::Damaged : FileVerdict::Unreadable, f.message};
    }
    // Such rows stay in the file untouched until the game writes those keys again.
    if (skipped > 0)
        LogWarning("prefs: " + store.file_.string() + ": ignored " + std::to_string(skipped) +
                   " rows whose type or value is not int, float or string (first key \"" +
                   firstSkipped + "\")");
    return {FileVerdict::Usable, {}};
}

FileInspection PrefsStoreOpener::Load(PrefsStore& store) {
    store.values_.clear();
    sqlite::Failure f;
    store.db_ = sqlite::Open(store.file_.string(), f);
    if (!store.db_)
        return {IsDamageCode(f.code) ? FileVerdict::Damaged : FileVerdict::Unreadable, f.message};
    sqlite3* db = store.db_.get();
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not fold its log into it: a damaged
    // file goes aside with its log as they were.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    FileInspection check = InspectPrefsFile(db);
    if (check.verdict == FileVerdict::Usable) check = LoadRows(store);
    if (check.verdict != FileVerdict::Usable && check.verdict != FileVerdict::Blank) {
        store.db_.reset();
        store.values_.clear();
        return check;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return check;
}

std::string PrefsStoreOpener::Prepare(PrefsStore& store, bool blank) {
    sqlite3* db = store.db_.get();
    sqlite::Failure f;
    // Turning a file that holds nothing into a WAL database is a rollback-journal transaction of
    // its own, synced four times (journal, directory, journal, file). A crash there loses nothing
    // (the next start finds an empty or unreadable file and begins again, as it would have), so
    // those syncs are skipped; the first checkpoint syncs the file as it does every commit's.
    if (blank && !sqlite::Exec(db, "PRAGMA synchronous=OFF", f)) return f.message;
    sqlite::Statement mode = sqlite::Prepare(db, "PRAGMA journal_mode=WAL", f);
    if (!mode) return f.message;
    if (sqlite3_step(mode.get()) != SQLITE_ROW) return sqlite::LastFailure(db).message;
    const unsigned char* modeName = sqlite3_column_text(mode.get(), 0);
    if (modeName == nullptr || std::string_view(reinterpret_cast<const char*>(modeName)) != "wal")
        return "the file system does not support the WAL journal";
    mode.reset();
    if (!sqlite::Exec(db,
                      "PRAGMA synchronous=NORMAL;"
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT, value)",
                      f))
        return f.message;
    struct {
        sqlite::Statement& statement;
        const char* sql;
    } statements[] = {
        {store.begin_, "BEGIN IMMEDIATE"},
        {store.commit_, "COMMIT"},
        {store.rollback_, "ROLLBACK"},
        {store.upsert_,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {store.remove_, "DELETE FROM prefs WHERE key = ?1"},
        {store.removeAll_, "DELETE FROM prefs"},
    };
    for (auto& [statement, sql] : statements) {
        statement = sqlite::Prepare(db, sql, f);
        if (!statement) return f.message;
    }
    return {};
}

PrefsOpenResult PrefsStoreOpener::Open(const fs::path& dataDir) {
    PrefsOpenResult r;
    if (std::string error = CreateDirectoryIfMissing(dataDir); !error.empty()) {
        r.error = std::move(error);
        return r;
    }
    // The lock comes first: a refused opener must not touch the files.
    LockAttempt lock = DirectoryLock::Acquire(dataDir / PrefsStore::kLockFileName);
    if (lock.outcome != DirectoryLock::Outcome::Acquired) {
        r.status =
            lock.outcome == DirectoryLock::Outcome::Busy ? OpenStatus::InUse : OpenStatus::Failed;
        r.error = std::move(lock.error);
        return r;
    }

    PrefsStore store;
    store.lock_ = std::move(lock.lock);
    store.file_ = dataDir / PrefsStore::kFileName;
    const std::string file = store.file_.string();

    FileInspection loaded = Load(store);
    SalvagedRows salvaged;
    if (loaded.verdict == FileVerdict::Damaged) {
        AsideResult aside = MoveFileAside(store.file_);
        if (!aside.ok) {
            r.error = aside.error + " (it is not a readable database: " + loaded.reason + ")";
            return r;
        }
        r.movedAside = aside.path;
        salvaged = SalvageRows(aside.path);
        LogWarning("prefs: " + file + " is not a readable preferences database (" + loaded.reason +
                   "); moved it aside to " + aside.path.string() + " and kept the " +
                   std::to_string(salvaged.values.size()) + " values that could still be read" +
                   (salvaged.damagedPart ? " (part of it could not be read)" : ""));
        loaded = Load(store);
    }
    if (loaded.verdict != FileVerdict::Usable && loaded.verdict != FileVerdict::Blank) {
        r.error = "cannot open the preferences file " + file + ": " + loaded.reason;
        return r;
    }
    if (std::string error = Prepare(store, loaded.verdict == FileVerdict::Blank); !error.empty()) {
        r.error = "cannot prepare the preferences file " + file + ": " + error;
        return r;
    }
    // What was kept of a damaged file is the new file's first state.
    for (auto& [key, value] : salvaged.values)
        store.Set(key, std::move(value));
    r.salvaged = static_cast<int>(salvaged.values.size());
    if (r.salvaged > 0) store.Flush();
    r.status = OpenStatus::Opened;
    r.store.emplace(std::move(store));
    return r;
}

PrefsOpenResult PrefsStore::Open(const fs::path& dataDir) {
    return PrefsStoreOpener::Open(dataDir);
}

}  // namespace eng
