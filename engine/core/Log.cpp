#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace eng {
namespace {
std::ofstream& LogFile() {
    static std::ofstream file;
    return file;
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
    std::string line = std::string(Prefix(level)) + std::string(message);
    if (ToStderr()) std::cerr << line << '\n';
    if (LogFile().is_open()) LogFile() << line << '\n' << std::flush;
    for (LogCapture* c : Captures())
        c->lines_.push_back(line);
}

bool OpenLogFile(const std::string& path) {
    CloseLogFile();
    LogFile().open(path, std::ios::app);
    return LogFile().is_open();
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

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace eng
