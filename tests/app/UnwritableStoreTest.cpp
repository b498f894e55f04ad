// A store the game cannot write: refused at start with one line and exit code 1 before play; a
// write that starts failing later keeps the session going, says so once, retries at every flush
// and, when the last flush at exit fails too, ends with a non-zero exit code.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "RunPet.h"
#include "StoreRules.h"
#include "engine/store/PrefsStore.h"

namespace {

using pettest::TempDir;
namespace fs = std::filesystem;

// A store holding 77 coins whose file then gets `sql` run on it (a trigger).
void SeedWith(const fs::path& data, const char* sql) {
    {
        auto opened = eng::PrefsStore::Open(data);
        ASSERT_EQ(opened.status, eng::OpenStatus::Opened) << opened.error;
        opened.store->SetInt("coins", 77);
        ASSERT_TRUE(opened.store->Flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

int Lines(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos;
         at = text.find(fragment, at + 1))
        ++n;
    return n;
}

struct Refusal {
    const char* name;
    const char* trigger;
};

class RefusedAtStart : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedAtStart, ExitsWithOneLineBeforePlay) {
    TempDir dir;
    SeedWith(dir / "data", GetParam().trigger);
    auto r = pettest::RunPet(
        {"--headless", "--scene", "1", "--frames", "60", "--data-dir", (dir / "data").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("prefs.sqlite"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "data" / "pet.log"));  // no play, no log
    const pettest::StoredState kept = pettest::ReadStore(dir / "data");
    EXPECT_EQ(kept.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Store, RefusedAtStart,
                         ::testing::Values(Refusal{"NewRows",
                                                   "CREATE TRIGGER refuse BEFORE INSERT ON prefs "
                                                   "BEGIN SELECT RAISE(ABORT, 'no new rows'); END"},
                                           Refusal{"Changes",
                                                   "CREATE TRIGGER refuse BEFORE UPDATE ON prefs "
                                                   "BEGIN SELECT RAISE(ABORT, 'no changes'); END"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnwritableStore, AWriteFailingLaterIsSaidOnceRetriedAndEndsWithANonZeroExit) {
    TempDir dir;
    // The first-launch mark, written when the game is left, is the one row refused.
    SeedWith(dir / "data",
             "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'firstLaunch' "
             "BEGIN SELECT RAISE(ABORT, 'full of marks'); END");
    pettest::WriteFile(dir / "s.txt",
                       "at 1.0 focus lost\nat 1.5 focus gained\nat 2.0 focus lost\n"
                       "at 2.5 focus gained\n");
    auto r = pettest::RunPet({"--headless", "--scene", "1", "--frames", "240", "--data-dir",
                              (dir / "data").string(), "--script", (dir / "s.txt").string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(Lines(r.err, "cannot write"), 1) << r.err;
    EXPECT_NE(r.err.find("full of marks"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("could not be saved on leaving"), std::string::npos) << r.err;
    // The file keeps its last good state.
    const pettest::StoredState kept = pettest::ReadStore(dir / "data");
    EXPECT_EQ(std::get<int>(kept.at("coins")), 77);
    EXPECT_FALSE(kept.contains("firstLaunch"));
}

}  // namespace
