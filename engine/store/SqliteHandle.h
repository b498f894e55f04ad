#pragma once
// Owning handles for an SQLite connection and a prepared statement, and the few calls the
// store makes through them. Callers outside engine/store never need sqlite3.h.
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng::sqlite {

struct CloseDb {
    void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const;
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// What went wrong in the last call on `db`: the primary result code and its message.
struct Failure {
    int code = 0;
    std::string message;
};

// Opens (creating if missing) a read-write connection with extended result codes.
Db Open(const std::string& path, Failure& failure);
// Prepares one statement; null on failure.
Statement Prepare(sqlite3* db, std::string_view sql, Failure& failure);
// Runs SQL without results (or ignoring them); false on failure.
bool Exec(sqlite3* db, const char* sql, Failure& failure);
Failure LastFailure(sqlite3* db);

}  // namespace eng::sqlite
