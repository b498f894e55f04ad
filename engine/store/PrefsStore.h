#pragma once
// The preferences store: keys (case-sensitive) holding one 32-bit int, 32-bit float or string
// each. Reads and writes work on memory; Flush() writes every changed key to
// <data dir>/prefs.sqlite in one transaction (table prefs(key TEXT PRIMARY KEY, type, value),
// WAL journal, synchronous=NORMAL), so a crash or kill keeps the last flushed state whole.
//
// Opening a directory takes its lock (prefs.lock) for as long as the store lives: a second
// opener gets OpenStatus::InUse. A file that is not our database is moved aside (see
// MoveAside.h) with one log line, and the store starts empty.
//
// A default-constructed store lives in memory only (Flush succeeds and writes nothing).
// As an engine service it flushes at Shutdown:
//   engine.AddSubsystem<eng::PrefsStore>(std::move(*opened.store));
//   eng::Engine::Current()->GetSubsystem<eng::PrefsStore>()->GetInt("coins", 50);
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/store/DirectoryLock.h"
#include "engine/store/PrefValue.h"
#include "engine/store/SqliteHandle.h"

namespace eng {

struct PrefsOpenResult;

class PrefsStore : public Subsystem {
  public:
    static constexpr const char* kFileName = "prefs.sqlite";
    static constexpr const char* kLockFileName = "prefs.lock";

    // An empty store kept in memory only.
    PrefsStore();
    ~PrefsStore() override;
    PrefsStore(PrefsStore&&) noexcept;
    PrefsStore& operator=(PrefsStore&&) noexcept;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (creating if needed) the store of `dataDir`; the directory is created if missing.
    static PrefsOpenResult Open(const std::filesystem::path& dataDir);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;

    // A write replaces the key's value and type. Writing the value a key already holds
    // changes nothing and leaves nothing to flush.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // For tools; the game never deletes.
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every pending change in one transaction. On failure (disk full, read-only, ...)
    // keeps the changes pending for the next try and returns false; the first failure logs one
    // line saying what is wrong, and the failures after it stay quiet until a flush succeeds.
    bool Flush();

    // Whether the file takes writes at all (a read-only file, a trigger that refuses, a full
    // disk): one transaction that adds a row, changes one and takes its own row out again, so
    // the file holds afterwards what it held before. Empty when writable, else one line naming
    // the file and the fault.
    std::string CheckWritable();

    // Every key in byte order, and every key with its type and value in the same order.
    std::vector<std::string> Keys() const;
    std::vector<PrefEntry> Entries() const;

    bool isPersistent() const { return db_ != nullptr; }
    // <data dir>/prefs.sqlite; empty for a store in memory.
    const std::filesystem::path& filePath() const { return file_; }
    // Keys changed since the last successful flush (plus one for a pending DeleteAll).
    std::size_t pendingCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
    // Successful Flush() calls, including those with nothing to write.
    int flushCount() const { return flushCount_; }

    // Leaving the game: everything pending reaches the file.
    void Shutdown(Engine&) override { Flush(); }

  private:
    void Set(std::string_view key, PrefValue value);
    const PrefValue* Find(std::string_view key) const;
    bool WritePending(std::string& error);

    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    int flushCount_ = 0;
    bool failing_ = false;  // the last flush failed (and said so)

    std::filesystem::path file_;
    std::optional<DirectoryLock> lock_;
    sqlite::Db db_;
    // Prepared once at open; finalized before the connection closes (declared after db_).
    sqlite::Statement begin_, commit_, rollback_, upsert_, remove_, removeAll_;

    friend class PrefsStoreOpener;
    friend class CommitLog;
};

enum class OpenStatus {
    Opened,  // store is set
    InUse,   // another running copy holds the data directory: exit without writing anything
    Failed,  // the directory or file cannot be used (error says why)
};

struct PrefsOpenResult {
    OpenStatus status = OpenStatus::Failed;
    std::optional<PrefsStore> store;  // set when opened
    std::string error;                // one line when not opened
    // Where a damaged file was moved before starting afresh; empty when nothing was moved.
    std::filesystem::path movedAside;
    // How many values of the moved file could still be read and were kept.
    int salvaged = 0;
};

}  // namespace eng
