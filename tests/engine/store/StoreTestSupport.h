#pragma once
// Helpers for the store tests: a scratch directory, raw file bytes, a raw SQLite connection
// and a reader of the write-ahead log's commit records.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PrefsStore.h"

struct sqlite3;

namespace storetest {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// Deterministic noise of `n` bytes.
std::string NoiseBytes(std::size_t n, unsigned seed);

// Opens the store of `dir` and expects it to open.
eng::PrefsStore OpenStore(const std::filesystem::path& dir);

// Runs SQL on the file with a connection of our own (no store involved).
void RawExec(const std::filesystem::path& dbFile, const std::string& sql);
// Rows of one text column.
std::vector<std::string> RawColumn(const std::filesystem::path& dbFile, const std::string& sql);

// Commit records in the current generation of a WAL file (frames whose "size after commit"
// field is set and whose salts match the header).
int CountWalCommits(const std::filesystem::path& walFile);

// "k" and 7 -> "k7" (appending, which also keeps g++ 12's -Wrestrict false alarm away).
std::string Numbered(std::string_view prefix, long long n);

// Files in `dir` whose name starts with `prefix`.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                     const std::string& prefix);

}  // namespace storetest
