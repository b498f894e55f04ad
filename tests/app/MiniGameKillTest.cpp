// The coins of a mini-game visit survive the game being killed during it: the relay flushes
// them as they are earned, the next start pays them once, and a start after that pays nothing.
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

int StoredInt(const fs::path& dir, const char* key) {
    auto opened = eng::PrefsStore::Open(dir);
    EXPECT_EQ(opened.status, eng::OpenStatus::Opened) << opened.error;
    return opened.store ? opened.store->GetInt(key, -1) : -1;
}

int HomeBalance(const fs::path& dir, const char* dumpName) {
    auto run = pettest::RunPet({"--headless", "--scene", "1", "--frames", "30", "--data-dir",
                                dir.string(), "--dump-state", (dir / dumpName).string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / dumpName))["coins"].get<int>();
}

TEST(MiniGameKill, CoinsOfAVisitKilledDuringPlayArePaidOnceOnTheNextStart) {
    TempDir dir;
    {
        // A home left for the colour circle, which has carried 6 coins so far in this visit.
        auto opened = eng::PrefsStore::Open(dir.path());
        ASSERT_EQ(opened.status, eng::OpenStatus::Opened) << opened.error;
        opened.store->SetInt("firstLaunch", 1);
        opened.store->SetInt("coins", 40);
        opened.store->SetInt("CircleCoins", 6);
        ASSERT_TRUE(opened.store->Flush());
    }
    pid_t pid = pettest::SpawnPet({"--headless", "--realtime", "--scene", "2", "--seconds", "60",
                                   "--data-dir", dir.path().string()},
                                  dir / "err");
    // Killed a moment after it started (the store is its own while it runs).
    for (int i = 0; i < 1000; ++i) {
        if (pettest::ReadFile(dir / "pet.log").find("data directory") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(pid, SIGKILL);
    EXPECT_EQ(pettest::WaitPet(pid).signal, SIGKILL);
    ASSERT_EQ(StoredInt(dir.path(), "MoneyUnpaid"), 6);

    EXPECT_EQ(HomeBalance(dir.path(), "first.json"), 46);
    EXPECT_EQ(StoredInt(dir.path(), "MoneyUnpaid"), 0);
    EXPECT_EQ(HomeBalance(dir.path(), "second.json"), 46);
}

}  // namespace
