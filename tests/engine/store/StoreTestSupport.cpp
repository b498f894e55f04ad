/*
 * Gives the store tests their scratch directories and ways to look at the database that do not go
 * through the store. A test usually makes a TempDir, opens a store in it with OpenStore, and then
 * checks the result with RawColumn or CountWalCommits. The raw SQL helpers open and close a
 * connection for each call, so they keep no state between calls. Setup failures are thrown as
 * std::runtime_error, which ends the running test.
 */
#include "StoreTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace storetest {
namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "pet-store-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real directory name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor. A
    // store declared after its TempDir is destroyed first, so it is closed by now.
    fs::remove_all(path_, ec);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened gives an empty string, which CountWalCommits in turn reads as
    // no commits.
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A linear congruential generator in wrapping 32-bit arithmetic, so a seed gives the same bytes on
// each run. The top byte is taken because the low bits of such a generator repeat quickly. Seed 0
// starts from x = 1, steps to 1015568748, and yields 60 as its first byte.
std::string NoiseBytes(std::size_t n, unsigned seed) {
    std::string s(n, '\0');
    std::uint32_t x = seed * 2654435761u + 1;
    for (char& c : s) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return s;
}

eng::PrefsStore OpenStore(const fs::path& dir) {
    eng::PrefsOpenResult r = eng::PrefsStore::Open(dir);
    EXPECT_EQ(r.status, eng::OpenStatus::Opened) << r.error;
    // gtest's ASSERT macros need a function returning void, so the throw is what stops the test
    // before an empty optional is used.
    if (!r.store) throw std::runtime_error("store did not open: " + r.error);
    return std::move(*r.store);
}

namespace {
sqlite3* RawOpen(const fs::path& dbFile) {
    sqlite3* db = nullptr;
    if (sqlite3_open(dbFile.c_str(), &db) != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails. It owns the message and
        // still has to be closed, so the text is copied first.
        std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error("raw open failed: " + message);
    }
    return db;
}
}  // namespace

void RawExec(const fs::path& dbFile, const std::string& sql) {
    sqlite3* db = RawOpen(dbFile);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // Copy the message, then free it and close the connection, so that nothing leaks when the
    // throw below leaves the function.
    std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("raw exec failed: " + error);
}

// Each value comes back as its text bytes, so a count of 30 reads as "30". SQL that does not
// prepare gives an empty list.
std::vector<std::string> RawColumn(const fs::path& dbFile, const std::string& sql) {
    sqlite3* db = RawOpen(dbFile);
    sqlite3_stmt* s = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The pointer is null for NULL and for an empty blob, hence the fallback to "". The
            // length is asked for after the pointer, once any conversion to text has been done.
            const void* bytes = sqlite3_column_blob(s, 0);
            rows.emplace_back(bytes ? static_cast<const char*>(bytes) : "",
                              static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        }
    }
    // The statement must be finalized first, because sqlite3_close refuses a connection that still
    // has one.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

namespace {
std::uint32_t BigEndian(const std::string& b, std::size_t at) {
    // Going through uint8_t stops a signed char from spreading its sign bit over the higher bytes.
    // The bytes 00 00 10 00 give 4096. The caller must make sure that at + 3 is inside the string.
    return (std::uint32_t(std::uint8_t(b[at])) << 24) |
           (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}
}  // namespace

int CountWalCommits(const fs::path& walFile) {
    const std::string wal = ReadBytes(walFile);
    constexpr std::size_t kHeader = 32, kFrameHeader = 24;
    if (wal.size() < kHeader) return 0;
    const std::uint32_t pageSize = BigEndian(wal, 8);
    const std::uint32_t salt1 = BigEndian(wal, 16), salt2 = BigEndian(wal, 20);
    int commits = 0;
    // Steps over whole frames, so a partly written one at the end is not counted. With 4096-byte
    // pages a frame takes 4120 bytes, and the frames start at 32, 4152, 8272 and so on.
    for (std::size_t at = kHeader; at + kFrameHeader + pageSize <= wal.size();
         at += kFrameHeader + pageSize) {
        // SQLite restarts the log from the front with new salts and leaves older frames behind, so
        // the first mismatch ends the current generation.
        if (BigEndian(wal, at + 8) != salt1 || BigEndian(wal, at + 12) != salt2) break;
        if (BigEndian(wal, at + 4) != 0) ++commits;
    }
    return commits;
}

std::string Numbered(std::string_view prefix, long long n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
    // Directory iteration has no defined order; sorting gives the tests a stable one.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace storetest
