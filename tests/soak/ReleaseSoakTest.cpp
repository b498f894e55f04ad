// Two game hours of a restless player on the release build (the one players run, fast enough
// for so long a session): the meters the game saves stay within 0 to 100 all along, and its
// memory, read while it runs, is in the second hour no more than a bound above the first's.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "RestlessPlayer.h"
#include "RunPet.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGameSeconds = 2 * 3600.0;
// Growth allowed over the memory the game holds once settled. A steady session moved by 64 kB
// on a quiet machine and by 556 kB on a busy one; the bound leaves room for that, and so cannot
// see a growth as slow as the 0.37 MB a game hour once measured (the host bridge's tests do).
constexpr long kGrowthKb = 2 * 1024;

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The saved meters, read from the file while the game runs (the journal lets a reader in).
std::vector<std::pair<std::string, double>> SavedMeters(const fs::path& file) {
    std::vector<std::pair<std::string, double>> meters;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 200);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT key, value FROM prefs WHERE key IN "
                               "('playValue', 'eatValue', 'wcValue', 'sleepValue')",
                               -1, &s, nullptr) == SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW)
                meters.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                    sqlite3_column_type(s, 1) == SQLITE_NULL
                                        ? std::nan("")
                                        : sqlite3_column_double(s, 1));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return meters;
}

// The back key opens the quit panel, whose button a random tap then presses sooner or later:
// the soak keeps the player in the game for the whole two hours.
std::string WithoutBackKey(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.find(" back") == std::string::npos) out += line + '\n';
    return out;
}

TEST(ReleaseSoak, TwoGameHoursKeepTheSavedMetersInRangeAndTheMemoryBounded) {
    if (!fs::exists(PET_RELEASE_EXE))
        GTEST_SKIP() << PET_RELEASE_EXE << " is not built (make test builds it)";
    pettest::TempDir dir;
    pettest::WriteFile(dir / "s.txt",
                       WithoutBackKey(pettest::RestlessPlayer(424242u, kGameSeconds)));
    const pid_t pid = pettest::SpawnProgram(
        PET_RELEASE_EXE,
        {"--headless", "--scene", "1", "--seconds", std::to_string(kGameSeconds + 5.0), "--now",
         "2026-12-20T10:00:00", "--data-dir", (dir / "data").string(), "--script",
         (dir / "s.txt").string(), "--dump-state", (dir / "s.json").string()},
        dir / "err.txt");

    // Memory and saved meters, sampled until the game leaves.
    std::vector<long> resident;
    int meterReads = 0;
    const auto deadline = Clock::now() + std::chrono::minutes(12);
    int status = 0;
    bool ended = false;
    while (Clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        const long kb = ResidentKb(pid);
        if (kb > 0) resident.push_back(kb);
        if (resident.size() % 10 == 0) {
            for (const auto& [key, value] : SavedMeters(dir / "data" / "prefs.sqlite")) {
                ++meterReads;
                EXPECT_TRUE(value >= 0.0 && value <= 100.0) << key << " saved as " << value;
            }
        }
        // Often enough for a score of readings even when the two hours pass in under a second
        // (the release build's session takes about one now).
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the session did not end in time";
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << pettest::ReadFile(dir / "err.txt");
    ASSERT_GE(resident.size(), 20u) << "too few memory readings";
    EXPECT_GT(meterReads, 0);

    // Settled: the most the first hour held. The restless player reaches the mini-games too,
    // and each scene's pictures and sounds are made on its first visit, so a single reading early
    // on is no base. A leak shows as the second hour holding more than the first did.
    const auto half = resident.begin() + static_cast<long>(resident.size() / 2);
    const long settled = *std::max_element(resident.begin(), half);
    const long peak = *std::max_element(half, resident.end());
    std::cout << "memory: " << resident.size() << " readings, settled at " << settled
              << " kB, peak " << peak << " kB, last " << resident.back() << " kB\n";
    EXPECT_LE(peak - settled, kGrowthKb)
        << "settled at " << settled << " kB, peak " << peak << " kB";

    auto state = nlohmann::json::parse(pettest::ReadFile(dir / "s.json"));
    // Two hours of 1/60 s frames, less those spent without focus (the game then stands still),
    // which the player's focus changes make about a sixteenth of the time.
    EXPECT_GE(state["frame"].get<double>(), kGameSeconds * 60.0 * 0.9);
    for (const char* key : {"playValue", "eatValue", "wcValue", "sleepValue"}) {
        const double v = state["store"][key].get<double>();
        EXPECT_GE(v, 0.0) << key;
        EXPECT_LE(v, 100.0) << key;
    }
    EXPECT_LE(state["hostCalls"].size(), 500u);
}

}  // namespace
