// The saved game survives a kill -9, a damaged file is moved aside, and a second copy on the
// same data directory leaves at once without writing.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "RunPet.h"
#include "engine/store/PrefsStore.h"

namespace {

using pettest::TempDir;
namespace fs = std::filesystem;

// Waits until the running game has written its first log line (it holds the lock by then).
bool WaitForStart(const fs::path& log) {
    // Polls 1000 times at 10 ms, so it gives up after some 10 seconds and returns false; the
    // callers assert on the result.
    for (int i = 0; i < 1000; ++i) {
        if (pettest::ReadFile(log).find("data directory") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Stores one value of each type: int, string and float. The store closes when opened goes out of
// scope, which must happen before a game is started on the same directory. A failed ASSERT returns
// from this function only, not from the test that called it.
void Seed(const fs::path& dir) {
    auto opened = eng::PrefsStore::Open(dir);
    ASSERT_EQ(opened.status, eng::OpenStatus::Opened) << opened.error;
    opened.store->SetInt("coins", 77);
    opened.store->SetString("_items", "food-a:2");
    opened.store->SetFloat("eatValue", 42.5f);
    ASSERT_TRUE(opened.store->Flush());
}

std::vector<fs::path> BrokenFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) {
        // The journal companions travel with the damaged file; count the file itself.
        const std::string name = e.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        // Matches by prefix, since a suffix follows the dash in the name of a file moved aside.
        if (name.rfind("prefs.sqlite.broken-", 0) == 0 && !companion) out.push_back(e.path());
    }
    return out;
}

TEST(StoreRobustness, KillNineKeepsTheLastFlushedStateAndReleasesTheDirectory) {
    TempDir dir;
    Seed(dir.path());
    // Asks for 60 seconds, far more than the test takes, so that the signal finds the game still
    // running.
    pid_t pid = pettest::SpawnPet(
        {"--headless", "--realtime", "--seconds", "60", "--data-dir", dir.path().string()},
        dir / "err");
    ASSERT_TRUE(WaitForStart(dir / "pet.log"));
    // Lets the game run on a little past its first log line before it is killed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // SIGKILL cannot be caught, so no destructor or last flush runs: the directory holds just what
    // had reached it by then.
    kill(pid, SIGKILL);
    auto killed = pettest::WaitPet(pid);
    EXPECT_EQ(killed.signal, SIGKILL);

    // Opening normally, with nothing moved aside, shows both that the dead process no longer holds
    // the directory and that its file was not taken for a damaged one.
    auto reopened = eng::PrefsStore::Open(dir.path());
    ASSERT_EQ(reopened.status, eng::OpenStatus::Opened) << reopened.error;
    EXPECT_TRUE(reopened.movedAside.empty());
    EXPECT_EQ(reopened.store->GetInt("coins"), 77);
    EXPECT_EQ(reopened.store->GetString("_items"), "food-a:2");
    EXPECT_EQ(reopened.store->GetFloat("eatValue"), 42.5f);
    // The test itself holds the directory until here; the game started next would find it in use.
    reopened.store.reset();

    auto next = pettest::RunPet({"--headless", "--frames", "5", "--data-dir", dir.path().string(),
                                 "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    // A fresh game has 50 coins, so 77 can only come from the seeded state.
    EXPECT_EQ(nlohmann::json::parse(pettest::ReadFile(dir / "s.json"))["store"]["coins"], 77);
}

// One way to spoil prefs.sqlite. make returns the bytes to plant as the database, and may use the
// directory it is given for its own work.
struct Damage {
    const char* name;
    std::string (*make)(const fs::path& dir);
    bool rowsKept;  // some rows of the damaged file can still be read
};

// SQLite files begin with a fixed header, which these bytes lack, so not even the first page can
// be read as a database.
std::string Garbage(const fs::path&) {
    return std::string(4096, '\x5a') + "not a database";
}

// Builds a real store of 500 rows with 100 characters each, at least 50,000 bytes of values, and
// returns the first half of its file. The header is intact, but pages the database refers to are
// gone.
std::string TruncatedDatabase(const fs::path& dir) {
    fs::path scratch = dir / "scratch";
    fs::create_directories(scratch);
    {
        // The inner scope closes the store, so that the same directory can be opened again below.
        auto opened = eng::PrefsStore::Open(scratch);
        for (int i = 0; i < 500; ++i)
            opened.store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        opened.store->Flush();
    }
    // Fold the journal into the main file, then cut it in the middle.
    { auto opened = eng::PrefsStore::Open(scratch); }
    std::string bytes = pettest::ReadFile(scratch / "prefs.sqlite");
    return bytes.substr(0, bytes.size() / 2);
}

class StoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(StoreDamage, IsMovedAsideAndTheGameStartsFresh) {
    TempDir dir;
    fs::path data = dir / "data";
    fs::create_directories(data);
    // Made in the parent directory, so the scratch store lies beside the data directory and
    // BrokenFiles(data) does not see it.
    const std::string damaged = GetParam().make(dir.path());
    pettest::WriteFile(data / "prefs.sqlite", damaged);

    auto r = pettest::RunPet({"--headless", "--scene", "1", "--frames", "5", "--data-dir",
                              data.string(), "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto broken = BrokenFiles(data);
    ASSERT_EQ(broken.size(), 1u);
    // The file is kept byte for byte, not repaired or rewritten on its way aside.
    EXPECT_EQ(pettest::ReadFile(broken[0]), damaged);
    EXPECT_NE(r.err.find("prefs.sqlite"), std::string::npos) << r.err;
    // A first start, with what could still be read of the damaged file.
    auto store = nlohmann::json::parse(pettest::ReadFile(dir / "s.json"))["store"];
    EXPECT_EQ(store.contains("key0"), GetParam().rowsKept);
    // The log must say "kept the 0 values" exactly when no row was saved. With rowsKept false the
    // text has to be found, so the left side is false as well.
    EXPECT_EQ(r.err.find("kept the 0 values") == std::string::npos, GetParam().rowsKept) << r.err;
    EXPECT_EQ(store["coins"], 50);

    // The new store must open as a whole one, or each later start would move it aside again.
    auto reopened = eng::PrefsStore::Open(data);
    EXPECT_EQ(reopened.status, eng::OpenStatus::Opened) << reopened.error;
    EXPECT_TRUE(reopened.movedAside.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreDamage,
                         ::testing::Values(Damage{"Garbage", &Garbage, false},
                                           Damage{"Truncated", &TruncatedDatabase, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreRobustness, ASecondCopyOnTheSameDirectoryExitsAtOnceWithoutWriting) {
    TempDir dir;
    Seed(dir.path());
    pid_t first = pettest::SpawnPet(
        {"--headless", "--realtime", "--seconds", "60", "--data-dir", dir.path().string()},
        dir / "err");
    ASSERT_TRUE(WaitForStart(dir / "pet.log"));
    // Frozen while it holds the directory, so that every byte there now is the first copy's.
    kill(first, SIGSTOP);
    // Both files are read while the first copy is stopped; a difference found later is then the
    // second copy's doing.
    const std::string dbBefore = pettest::ReadFile(dir / "prefs.sqlite");
    const std::string logBefore = pettest::ReadFile(dir / "pet.log");

    auto second = pettest::RunPet({"--headless", "--frames", "5", "--data-dir", dir.path().string(),
                                   "--dump-state", (dir / "second.json").string()},
                                  20.0);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("in use"), std::string::npos) << second.err;
    // The second copy must leave before it gets as far as dumping its state.
    EXPECT_FALSE(fs::exists(dir / "second.json"));
    EXPECT_EQ(pettest::ReadFile(dir / "prefs.sqlite"), dbBefore);
    EXPECT_EQ(pettest::ReadFile(dir / "pet.log"), logBefore);

    // A stopped process does not act on SIGTERM until it is continued, so SIGCONT has to be sent
    // as well or the wait below would not end.
    kill(first, SIGCONT);
    kill(first, SIGTERM);
    auto ended = pettest::WaitPet(first);
    // An exit code of 0, not death by signal: the game takes SIGTERM as a request to leave
    // normally.
    EXPECT_EQ(ended.exitCode, 0);
}

}  // namespace
