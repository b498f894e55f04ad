/*
 * Wraps the SQLite C calls in owning handles. Open gives the connection that Prepare and Exec work
 * on, and when a call fails its code and message are copied into the caller's Failure.
 */
#include "engine/store/SqliteHandle.h"

#include <sqlite3.h>

namespace eng::sqlite {

void CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void FinalizeStatement::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

Failure LastFailure(sqlite3* db) {
    if (db == nullptr) return Failure{SQLITE_NOMEM, "out of memory"};
    // The mask cuts an extended code to its primary one: 2067 (a unique constraint) becomes 19
    // (constraint).
    return Failure{sqlite3_errcode(db) & 0xff, sqlite3_errmsg(db)};
}

Db Open(const std::string& path, Failure& failure) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check because SQLite can hand back a connection even when opening fails,
    // and that one needs closing too.
    Db db(raw);
    if (rc != SQLITE_OK) {
        failure = LastFailure(raw);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

Statement Prepare(sqlite3* db, std::string_view sql, Failure& failure) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement s(raw);
    if (rc != SQLITE_OK) {
        failure = LastFailure(db);
        return nullptr;
    }
    return s;
}

bool Exec(sqlite3* db, const char* sql, Failure& failure) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    failure = LastFailure(db);
    return false;
}

}  // namespace eng::sqlite
