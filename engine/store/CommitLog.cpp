#include "engine/store/CommitLog.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/store/PrefsStore.h"

namespace eng {
namespace {

struct Recorder {
    ~Recorder() {
        if (out) std::fclose(out);
    }
    std::FILE* out = nullptr;
    int stallMicros = 0;
    int commits = 0;
};

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void AppendColumn(std::string& out, sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER:
            out += std::to_string(sqlite3_column_int64(s, column));
            break;
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(s, column);
            if (!std::isfinite(d)) {
                out += "null";
                break;
            }
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", d);
            out += buf;
            break;
        }
        case SQLITE_NULL:
            out += "null";
            break;
        default: {
            const void* bytes = sqlite3_column_blob(s, column);
            const int n = sqlite3_column_bytes(s, column);
            AppendJsonString(out, bytes ? std::string_view(static_cast<const char*>(bytes), n)
                                        : std::string_view());
        }
    }
}

// Inside the commit: nothing may touch the connection here; the wait lets a test kill the game
// while the transaction is half written.
int OnCommit(void* data) {
    const auto* r = static_cast<Recorder*>(data);
    if (r->stallMicros > 0) {
        // Tells a watching test that a commit is under way.
        std::fprintf(r->out, "{\"inCommit\": %d}\n", r->commits + 1);
        std::fflush(r->out);
        usleep(static_cast<useconds_t>(r->stallMicros));
    }
    return 0;  // go on with the commit
}

// After the commit is in the journal the connection may read again: log what it now holds.
int OnWalCommit(void* data, sqlite3* db, const char*, int walPages) {
    auto* r = static_cast<Recorder*>(data);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &s,
                           nullptr) != SQLITE_OK)
        return SQLITE_OK;
    std::string line = "{\"commit\": " + std::to_string(++r->commits) + ", \"rows\": {";
    bool first = true;
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (!first) line += ", ";
        first = false;
        AppendColumn(line, s, 0);
        line += ": [";
        AppendColumn(line, s, 1);
        line += ", ";
        AppendColumn(line, s, 2);
        line += ']';
    }
    sqlite3_finalize(s);
    line += "}}\n";
    std::fputs(line.c_str(), r->out);
    std::fflush(r->out);
    // The automatic checkpoint this hook replaces, at SQLite's own default of 1000 pages.
    if (walPages >= 1000)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

}  // namespace

bool CommitLog::Install(PrefsStore& store, const std::filesystem::path& file, int stallMicros) {
    sqlite3* db = store.db_.get();
    if (db == nullptr) return false;
    std::FILE* out = std::fopen(file.c_str(), "a");
    if (out == nullptr) return false;
    // Lives as long as the process: the hooks may run until the connection closes.
    static std::unique_ptr<Recorder> recorder;
    recorder = std::make_unique<Recorder>();
    recorder->out = out;
    recorder->stallMicros = stallMicros;
    sqlite3_commit_hook(db, OnCommit, recorder.get());
    sqlite3_wal_hook(db, OnWalCommit, recorder.get());
    return true;
}

}  // namespace eng
