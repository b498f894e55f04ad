/*
 * Guards a directory with a flock tied to an open descriptor. Acquire opens the file, tries the
 * lock without waiting, and either records its process id and hands the descriptor to a
 * DirectoryLock, or closes it and explains why. The id serves the message alone; the lock itself
 * decides who holds the directory.
 */
#include "engine/store/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace eng {
namespace {

// The holder writes its process id into the file, which makes the "in use" message useful.
std::string ReadHolder(int fd) {
    char buffer[32] = {};
    ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    // Empty when the holder has not written its id yet; the message then leaves the process out.
    if (n <= 0) return {};
    std::string text(buffer, static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    // Text with anything but digits is dropped; "1234\n" yields "1234".
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

void WriteHolder(int fd) {
    std::string text = std::to_string(getpid()) + "\n";
    // A failed write is ignored, since the lock holds without the id.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t n = pwrite(fd, text.data(), text.size(), 0);
    }
}

}  // namespace

LockAttempt DirectoryLock::Acquire(const std::filesystem::path& lockFile) {
    LockAttempt a;
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        a.error = "cannot open the lock file " + lockFile.string() + ": " + std::strerror(errno);
        return a;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because later calls may overwrite errno.
        int err = errno;
        if (err == EWOULDBLOCK) {
            std::string holder = ReadHolder(fd);
            a.outcome = Outcome::Busy;
            a.error = "the data directory " + lockFile.parent_path().string() +
                      " is in use by another running copy" +
                      (holder.empty() ? std::string() : " (process " + holder + ")") +
                      "; lock file " + lockFile.string();
        } else {
            a.error = "cannot lock " + lockFile.string() + ": " + std::strerror(err);
        }
        close(fd);
        return a;
    }
    // Written after locking, so a losing opener cannot erase the holder's id.
    WriteHolder(fd);
    a.outcome = Outcome::Acquired;
    // The temporary gives its descriptor up in the move, so its destructor closes nothing.
    a.lock.emplace(DirectoryLock(fd));
    return a;
}

DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is dropped before the new one is taken over.
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DirectoryLock::~DirectoryLock() {
    Release();
}

void DirectoryLock::Release() {
    if (fd_ >= 0) close(fd_);  // closing the last descriptor drops the flock
    fd_ = -1;
}

}  // namespace eng
