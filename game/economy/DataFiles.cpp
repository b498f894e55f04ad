/*
 * Turns a bare file name into the path of an existing regular file, or an empty string. The
 * starting folders are gathered from the process first, then tried in turn, each later place only
 * while nothing has been found. File system errors come back as error codes, so a place that can't
 * be examined counts as one without the file.
 */
#include "game/economy/DataFiles.h"

#include <system_error>

namespace fs = std::filesystem;

// The build system tells where the data goes when installed; a build without it (a test
// program) knows only the build-tree and working-directory searches.
#ifndef PET_DATA_FROM_PROGRAM
#define PET_DATA_FROM_PROGRAM ""
#endif
#ifndef PET_CONFIGURED_DATADIR
#define PET_CONFIGURED_DATADIR ""
#endif

namespace {

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// data/<name> in `start` or the nearest folder above it that has one.
fs::path SearchUpward(const fs::path& start, std::string_view name) {
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "data" / name;
        if (IsFile(candidate)) return candidate;
        // The root is its own parent, so without this the loop would never end; a relative start
        // ends at the empty path instead.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

fs::path InFolder(const fs::path& folder, std::string_view name) {
    if (folder.empty()) return {};
    const fs::path candidate = folder / name;
    return IsFile(candidate) ? candidate : fs::path();
}

}  // namespace

DataSearch ThisProgramsDataSearch() {
    DataSearch where;
    std::error_code ec;
    // If the link can't be read, programDir stays empty and both searches that begin at the
    // program are skipped.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) where.programDir = exe.parent_path();
    where.installedFromProgram = PET_DATA_FROM_PROGRAM;
    where.configuredDataDir = PET_CONFIGURED_DATADIR;
    const fs::path cwd = fs::current_path(ec);
    if (!ec) where.workingDir = cwd;
    return where;
}

std::string FindDataFileIn(const DataSearch& where, std::string_view name) {
    fs::path found;
    // An empty layout must be skipped here: joined to programDir it would name the program's own
    // folder.
    if (!where.programDir.empty() && !where.installedFromProgram.empty())
        found = InFolder(where.programDir / where.installedFromProgram, name);
    if (found.empty() && !where.programDir.empty()) found = SearchUpward(where.programDir, name);
    if (found.empty()) found = InFolder(where.configuredDataDir, name);
    if (found.empty() && !where.workingDir.empty()) found = SearchUpward(where.workingDir, name);
    // Folds the path as text: /opt/bin/../share/pet/Items.json becomes /opt/share/pet/Items.json.
    return found.empty() ? std::string() : found.lexically_normal().string();
}

std::string FindDataFile(std::string_view name) {
    return FindDataFileIn(ThisProgramsDataSearch(), name);
}
