// A damaged store is moved aside whole, and every row that can still be read from it is kept:
// past a zeroed page, from a table whose key is not the primary key. A store made in UTF-16 is
// read like any other.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

using pettest::TempDir;
namespace fs = std::filesystem;

void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

struct Started {
    pettest::RunResult run;
    nlohmann::json store;
};

Started Start(const TempDir& dir) {
    Started s;
    s.run = pettest::RunPet({"--headless", "--frames", "5", "--data-dir", (dir / "data").string(),
                             "--dump-state", (dir / "s.json").string()});
    EXPECT_EQ(s.run.exitCode, 0) << s.run.err;
    s.store = nlohmann::json::parse(pettest::ReadFile(dir / "s.json"))["store"];
    return s;
}

int BrokenFiles(const fs::path& data) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(data)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("prefs.sqlite.broken-", 0) == 0 && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            ++n;
    }
    return n;
}

TEST(Salvage, ATableWhoseKeyIsNotThePrimaryKeyIsMovedAsideAndEveryRowKept) {
    TempDir dir;
    fs::create_directories(dir / "data");
    Exec(dir / "data" / "prefs.sqlite",
         "CREATE TABLE prefs(key TEXT, type TEXT, value);"
         "INSERT INTO prefs VALUES('coins', 'int', 77), ('_items', 'string', 'food-a*2*'),"
         "('eatValue', 'float', 42.5);");
    const Started s = Start(dir);
    EXPECT_EQ(BrokenFiles(dir / "data"), 1);
    EXPECT_NE(s.run.err.find("kept the 3 values"), std::string::npos) << s.run.err;
    EXPECT_EQ(s.store["coins"], 77);
    EXPECT_EQ(s.store["_items"], "food-a*2*");
    // Kept in a store of the right shape: the next start finds nothing to move aside.
    Start(dir);
    EXPECT_EQ(BrokenFiles(dir / "data"), 1);
}

TEST(Salvage, AZeroedPageLosesOnlyTheRowsOnIt) {
    TempDir dir;
    fs::create_directories(dir / "data");
    const fs::path file = dir / "data" / "prefs.sqlite";
    std::string sql =
        "PRAGMA page_size=4096; PRAGMA journal_mode=DELETE;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value);"
        "INSERT INTO prefs VALUES('coins', 'int', 77);";
    for (int i = 0; i < 300; ++i)
        sql += "INSERT INTO prefs VALUES('note" + std::to_string(1000 + i) + "', 'string', '" +
               std::string(200, 'n') + "');";
    Exec(file, sql);
    std::string bytes = pettest::ReadFile(file);
    ASSERT_GT(bytes.size(), 8u * 4096u);
    // A page in the middle of the table's leaves, zeroed as a failing disk would.
    const std::size_t page = bytes.size() / 4096 / 2;
    std::fill(bytes.begin() + static_cast<long>(page * 4096),
              bytes.begin() + static_cast<long>((page + 1) * 4096), '\0');
    pettest::WriteFile(file, bytes);

    const Started s = Start(dir);
    EXPECT_EQ(BrokenFiles(dir / "data"), 1);
    EXPECT_NE(s.run.err.find("part of it could not be read"), std::string::npos) << s.run.err;
    int kept = 0;
    for (int i = 0; i < 300; ++i)
        kept += s.store.contains("note" + std::to_string(1000 + i)) ? 1 : 0;
    // A 4 KiB page holds some 15 of these rows; the rows on both sides of it are kept.
    EXPECT_GT(kept, 250);
    EXPECT_LT(kept, 300);
    EXPECT_TRUE(s.store.contains("note1000"));
    EXPECT_TRUE(s.store.contains("note1299"));
}

TEST(Salvage, AStoreInUtf16IsReadLikeAnyOther) {
    TempDir dir;
    fs::create_directories(dir / "data");
    Exec(dir / "data" / "prefs.sqlite",
         "PRAGMA encoding='UTF-16le';"
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value);"
         "INSERT INTO prefs VALUES('coins', 'int', 77), ('_items', 'string', 'food-a*2*');");
    const Started s = Start(dir);
    EXPECT_EQ(BrokenFiles(dir / "data"), 0);
    EXPECT_EQ(s.store["coins"], 77);
    EXPECT_EQ(s.store["_items"], "food-a*2*");
    EXPECT_EQ(s.run.err.find("ignored"), std::string::npos) << s.run.err;
}

}  // namespace
