/*
 * Sends each message, as one prefixed line, to stderr, the open file and every live LogCapture.
 * The shared state sits in function-local statics, built on first use, so other globals can log
 * while they are being constructed. The file's size is counted here instead of being asked of the
 * disk for each line.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace eng {
namespace {
struct FileLog {
    std::ofstream file;
    std::string path;
    std::uintmax_t size = 0;
    std::uintmax_t limit = kLogFileLimit;
};
FileLog& Open() {
    static FileLog log;
    return log;
}
std::ofstream& LogFile() {
    return Open().file;
}

// The full file becomes the older one; a fresh one takes its place.
void Rotate(FileLog& log) {
    // Closed first, since some platforms refuse to rename an open file; the error code keeps a
    // failed rename from throwing.
    log.file.close();
    std::error_code ec;
    std::filesystem::rename(log.path, log.path + ".1", ec);
    log.file.open(log.path, std::ios::trunc);
    log.size = 0;
}

std::string CutToLength(std::string line) {
    if (line.size() <= kMaxLogLine) return line;
    // A 2500-byte line keeps 2000 bytes, prefix included, and gains "... (500 more bytes)".
    const std::size_t more = line.size() - kMaxLogLine;
    line.resize(kMaxLogLine);
    return line + "... (" + std::to_string(more) + " more bytes)";
}
bool& ToStderr() {
    static bool value = true;
    return value;
}
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}
}  // namespace

void Log(LogLevel level, std::string_view message) {
    const std::string line = CutToLength(std::string(Prefix(level)) + std::string(message));
    if (ToStderr()) std::cerr << line << '\n';
    FileLog& file = Open();
    if (file.file.is_open()) {
        // The + 1 is the newline. With limit 100 and size 90, a 20-byte line would make 111, so
        // the file rotates first. An empty file is not rotated, so an oversized line is still
        // written.
        if (file.size > 0 && file.size + line.size() + 1 > file.limit) Rotate(file);
        file.file << line << '\n' << std::flush;
        file.size += line.size() + 1;
    }
    for (LogCapture* c : Captures())
        c->lines_.push_back(line);
}

bool OpenLogFile(const std::string& path, std::uintmax_t limitBytes) {
    CloseLogFile();
    FileLog& log = Open();
    log.path = path;
    log.limit = limitBytes;
    std::error_code ec;
    // For a file that does not exist yet this fails, and the size counts as 0.
    const std::uintmax_t existing = std::filesystem::file_size(path, ec);
    log.size = ec ? 0 : existing;
    log.file.open(path, std::ios::app);
    if (log.file.is_open() && log.size >= log.limit) Rotate(log);
    return log.file.is_open();
}

void CloseLogFile() {
    if (LogFile().is_open()) LogFile().close();
}

void SetLogToStderr(bool enabled) {
    ToStderr() = enabled;
}

LogCapture::LogCapture() : previousStderr_(ToStderr()) {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& all = Captures();
    std::erase(all, this);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace eng
