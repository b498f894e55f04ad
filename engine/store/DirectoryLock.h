#pragma once
// One writer per data directory: an exclusive, non-blocking flock on a lock file, held for as
// long as this object lives. The kernel drops it when the process dies, so a killed game never
// leaves a stale lock behind. The file itself is never removed (removing it would let two
// openers lock two different files).
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct LockAttempt;

class DirectoryLock {
  public:
    enum class Outcome { Acquired, Busy, Failed };

    // Locks `lockFile` (created if missing). Another holder, in this process or another, gives
    // Busy at once.
    static LockAttempt Acquire(const std::filesystem::path& lockFile);

    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&& other) noexcept;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

  private:
    explicit DirectoryLock(int fd) : fd_(fd) {}
    void Release();
    int fd_ = -1;
};

struct LockAttempt {
    DirectoryLock::Outcome outcome = DirectoryLock::Outcome::Failed;
    std::optional<DirectoryLock> lock;  // set when acquired
    std::string error;                  // one line when busy or failed
};

}  // namespace eng
