#include "game/economy/DataFiles.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// data/<name> in `start` or the nearest folder above it that has one.
fs::path SearchUpward(fs::path start, std::string_view name) {
    std::error_code ec;
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "data" / name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
        if (dir == dir.parent_path()) break;
    }
    return {};
}

}  // namespace

std::string FindDataFile(std::string_view name) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path found = SearchUpward(exe.parent_path(), name);
        if (!found.empty()) return found.lexically_normal().string();
    }
    const fs::path cwd = fs::current_path(ec);
    if (!ec) {
        const fs::path found = SearchUpward(cwd, name);
        if (!found.empty()) return found.lexically_normal().string();
    }
    return {};
}
