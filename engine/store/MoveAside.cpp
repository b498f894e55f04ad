/*
 * Renames a file and its SQLite companions to an unused, time-stamped name. MoveFileAside has
 * PickAsideName find the name, renames the main file first and only then its companions, so a
 * failed first rename leaves all of them where they were. The result reports success only once no
 * log or journal is left under the old name.
 */
#include "engine/store/MoveAside.h"

#include <system_error>

namespace eng {
namespace fs = std::filesystem;
namespace {

// symlink_status does not follow links, so a dangling link counts as taken too. A stray -wal also
// rules a name out, since the log moved later would land on it.
bool Taken(const fs::path& p) {
    std::error_code ec;
    auto wal = p;
    wal += "-wal";
    return fs::exists(fs::symlink_status(p, ec)) || fs::exists(fs::symlink_status(wal, ec));
}

fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

}  // namespace

fs::path PickAsideName(const fs::path& file, const std::tm& when) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
    fs::path base = WithSuffix(file, ".broken-");
    base += stamp;
    if (!Taken(base)) return base;
    for (int n = 2;; ++n) {
        fs::path candidate = base;
        candidate += '-';
        candidate += std::to_string(n);
        if (!Taken(candidate)) return candidate;
    }
}

AsideResult MoveFileAside(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    AsideResult r;
    r.path = PickAsideName(file, local);

    std::error_code ec;
    fs::rename(file, r.path, ec);
    if (ec) {
        r.error =
            "cannot move " + file.string() + " aside to " + r.path.string() + ": " + ec.message();
        return r;
    }
    for (const char* companion : {"-wal", "-journal"}) {
        fs::path from = WithSuffix(file, companion);
        if (fs::exists(fs::symlink_status(from, ec))) {
            fs::rename(from, WithSuffix(r.path, companion), ec);
            // Deleting is the fallback when the rename fails; its own error is ignored because the
            // existence check below decides.
            if (ec) fs::remove(from, ec);
            // A log left under the old name would be replayed into the new, empty file.
            if (fs::exists(fs::symlink_status(from, ec))) {
                r.error = "cannot move " + from.string() + " out of the way";
                return r;
            }
        }
    }
    fs::remove(WithSuffix(file, "-shm"), ec);
    r.ok = true;
    return r;
}

}  // namespace eng
