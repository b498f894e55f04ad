/*
 * Settles on one data directory and, if asked, creates it. ChooseDataDirectory walks the
 * candidates from the override down to the home directory and returns the first usable one.
 * ResolveDataDirectory takes that choice and turns a failed creation into a result that is not ok.
 * Failures travel as text in the result.
 */
#include "engine/store/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace eng {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset, so the search moves on to the next candidate.
    if (v == nullptr || *v == '\0') return std::nullopt;
    return std::string(v);
}

std::optional<std::string> HomeDirectory() {
    if (auto home = Env("HOME")) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, and then leaves found null. The path
    // is copied because it points into the local buffer.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return std::string(found->pw_dir);
    return std::nullopt;
}

DataDirectory Chosen(const fs::path& p) {
    std::error_code ec;
    fs::path absolute = fs::absolute(p, ec);
    return DataDirectory{true, ec ? p : absolute.lexically_normal(), {}};
}

}  // namespace

DataDirectory ChooseDataDirectory(const std::optional<std::string>& overrideDir) {
    if (overrideDir && !overrideDir->empty()) return Chosen(*overrideDir);
    if (auto dir = Env("PET_DATA_DIR")) return Chosen(*dir);
    if (auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return Chosen(fs::path(*xdg) / "pet");
    if (auto home = HomeDirectory()) return Chosen(fs::path(*home) / ".local" / "share" / "pet");
    return DataDirectory{false,
                         {},
                         "no data directory: HOME is not set and the user has no home directory "
                         "(use --data-dir DIR or PET_DATA_DIR)"};
}

std::string CreateDirectoryIfMissing(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return {};
    fs::create_directories(dir, ec);
    if (!ec && fs::is_directory(dir)) return {};
    // The path is still no directory although no error was reported, so the message needs a reason
    // of its own.
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    return "cannot create the data directory " + dir.string() + ": " + ec.message();
}

DataDirectory ResolveDataDirectory(const std::optional<std::string>& overrideDir) {
    DataDirectory d = ChooseDataDirectory(overrideDir);
    if (!d.ok) return d;
    // The path stays filled in after a failure; callers must test ok first.
    if (std::string error = CreateDirectoryIfMissing(d.path); !error.empty()) {
        d.ok = false;
        d.error = std::move(error);
    }
    return d;
}

}  // namespace eng
