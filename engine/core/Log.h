#pragma once
// The platform log: every line goes to stderr and, once a file is opened, to pet.log.
// Tests capture lines with LogCapture. A line is cut to kMaxLogLine bytes (it may quote input
// of any length); the file rotates at its size limit, keeping one older file beside it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) {
    Log(LogLevel::Info, m);
}
inline void LogWarning(std::string_view m) {
    Log(LogLevel::Warning, m);
}
inline void LogError(std::string_view m) {
    Log(LogLevel::Error, m);
}

inline constexpr std::size_t kMaxLogLine = 2000;
inline constexpr std::uintmax_t kLogFileLimit = 1024 * 1024;

// Also write the log to this file (appending). Once it holds `limitBytes`, it is renamed to
// <path>.1 (replacing the one before) and a fresh file is begun. Returns false when it cannot
// be opened.
bool OpenLogFile(const std::string& path, std::uintmax_t limitBytes = kLogFileLimit);
void CloseLogFile();
// Silences stderr (the file and captures still get every line).
void SetLogToStderr(bool enabled);

// Collects every line logged while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    friend void Log(LogLevel, std::string_view);
    std::vector<std::string> lines_;
    bool previousStderr_;
};

}  // namespace eng
