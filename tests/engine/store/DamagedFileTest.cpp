// A prefs.sqlite that is not our database is moved aside, logged once, and the game starts
// with what could still be read of it (often nothing).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/MoveAside.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefsStore;
using storetest::OpenStore;
using storetest::TempDir;

// A real store file of several pages, closed (so it is all in the main file).
void WriteRealStore(const fs::path& dir) {
    // The store is closed when this function returns, and SQLite then folds the log into the main
    // file.
    PrefsStore store = OpenStore(dir);
    // 200 values of 300 characters are about 60,000 bytes, enough for many pages, so a cut file
    // loses some rows and not all. The letters repeat every 26 keys: key0 holds only 'a', key25
    // only 'z', and key26 'a' again.
    for (int i = 0; i < 200; ++i)
        store.SetString(storetest::Numbered("key", i), std::string(300, char('a' + i % 26)));
    ASSERT_TRUE(store.Flush());
}

// The files a killed game leaves: a database whose last commits are still in its log.
void WriteRealStoreWithLiveLog(const fs::path& dir) {
    // The live log is made in a separate directory because it must be copied while the store is
    // still open. Closing the store would fold the log into the main file and remove it. As store
    // is declared after scratch, it is closed before scratch is destroyed.
    TempDir scratch;
    WriteRealStore(scratch.path());
    PrefsStore store = OpenStore(scratch.path());
    store.SetInt("coins", 77);
    ASSERT_TRUE(store.Flush());
    // The -shm file is left out on purpose: it is only an index of the log, and SQLite rebuilds
    // it.
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"})
        fs::copy_file(scratch / name, dir / name);
    // Guards the setup: with an empty log the tests using it would pass without testing a log at
    // all.
    ASSERT_GT(fs::file_size(dir / "prefs.sqlite-wal"), 0u);
}

// One way to spoil a store: make puts a prefs.sqlite into the given directory, and reason is a
// piece of text the log line must then contain.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    const char* reason;  // part of the log line
};

// googletest finds this by the argument's type and prints the case name in failure messages, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs its test once for each entry of kDamageCases.
class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideAndTheStoreStartsWithWhatCouldStillBeRead) {
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    GetParam().make(dir.path());
    // Both files are read before Open, which moves them away and puts a new database under the old
    // name.
    const std::string original = storetest::ReadBytes(file);
    fs::path wal = file;
    // += appends to the file name itself, giving prefs.sqlite-wal; the / operator would make a
    // path below the file.
    wal += "-wal";
    const bool hadWal = fs::exists(wal);
    const std::string originalWal = storetest::ReadBytes(wal);

    eng::LogCapture log;
    eng::PrefsOpenResult r = PrefsStore::Open(dir.path());
    ASSERT_EQ(r.status, eng::OpenStatus::Opened) << r.error;
    // The new store holds the salvaged values and nothing else, so the two counts agree, also when
    // nothing could be read and both are 0.
    EXPECT_EQ(static_cast<int>(r.store->Keys().size()), r.salvaged);
    EXPECT_EQ(r.store->pendingCount(), 0u);  // what was kept is in the new file already

    // The old bytes are kept, under the timestamped name.
    EXPECT_TRUE(std::regex_match(r.movedAside.filename().string(),
                                 std::regex(R"(prefs\.sqlite\.broken-\d{8}-\d{6})")))
        << r.movedAside;
    // The file stays in the same directory, so the player's old data is found next to the new
    // file.
    EXPECT_EQ(r.movedAside.parent_path(), dir.path());
    EXPECT_EQ(storetest::ReadBytes(r.movedAside), original);
    if (hadWal) {
        fs::path movedWal = r.movedAside;
        movedWal += "-wal";
        EXPECT_EQ(storetest::ReadBytes(movedWal), originalWal);  // its log went along, untouched
    }

    // One line has to tell the whole story: the file, where it went, why, and how many values were
    // kept, even if that is 0.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0];
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(r.movedAside.string()), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_NE(line.find("kept the " + std::to_string(r.salvaged) + " values"), std::string::npos)
        << line;

    // The fresh file works like any other.
    r.store->SetInt("coins", 50);
    ASSERT_TRUE(r.store->Flush());
    // Closes the store before it is opened again, and the log is cleared so that only messages of
    // the second opening count.
    r.store.reset();
    log.Clear();
    EXPECT_EQ(OpenStore(dir.path()).GetInt("coins"), 50);
    // The replacement must pass as a healthy store. If it did not, it would be moved aside again
    // at each start.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DamagedFileSalvage, TheRowsOfADamagedFileWithALiveLogAreKeptLogIncluded) {
    TempDir dir;
    WriteRealStoreWithLiveLog(dir.path());
    // Cut in its second half: the pages of the last keys are lost, the log's commit is not.
    const fs::path file = dir / "prefs.sqlite";
    const std::string bytes = storetest::ReadBytes(file);
    // Only the main file is cut; the log stays whole. The product is taken before the division, so
    // a file of 81,920 bytes would keep 61,440.
    storetest::WriteBytes(file, bytes.substr(0, bytes.size() * 3 / 4));
    eng::LogCapture log;
    eng::PrefsOpenResult r = PrefsStore::Open(dir.path());
    ASSERT_EQ(r.status, eng::OpenStatus::Opened) << r.error;
    ASSERT_FALSE(r.movedAside.empty());
    EXPECT_GT(r.salvaged, 0);
    // The undamaged store has 201 rows, the 200 keys and coins. Some must survive and some must be
    // missing, otherwise the cut did not test a partial salvage.
    EXPECT_LT(r.salvaged, 201);
    // The value is compared in full, since a salvaged row must be whole and not just present.
    EXPECT_EQ(r.store->GetString("key0"), std::string(300, 'a'));
    // The moved files are as they were: salvage reads a copy.
    EXPECT_EQ(storetest::ReadBytes(r.movedAside), bytes.substr(0, bytes.size() * 3 / 4));
    // The two files are the database and its log; no index file is moved along.
    EXPECT_EQ(storetest::FilesStartingWith(dir.path(), "prefs.sqlite.broken-").size(), 2u);
}

// Two groups of cases: bytes that SQLite cannot read as a database, where the reason is part of
// its own error message, and sound databases whose layout is not that of the store.
const DamageCase kDamageCases[] = {
    {"garbage",
     [](const fs::path& d) {
         storetest::WriteBytes(d / "prefs.sqlite", storetest::NoiseBytes(8192, 1));
     },
     "file is not a database"},
    {"short text file",
     [](const fs::path& d) { storetest::WriteBytes(d / "prefs.sqlite", "coins=50\n"); },
     "file is not a database"},
    {"database header then garbage",
     [](const fs::path& d) {
         // The length 16 is given because the header ends in a zero byte. Without it the string
         // would stop there after 15 characters. With 8176 bytes of noise the file has 8192 bytes.
         storetest::WriteBytes(d / "prefs.sqlite", std::string("SQLite format 3\0", 16) +
                                                       storetest::NoiseBytes(8176, 2));
     },
     "file is not a database"},
    {"truncated database",
     [](const fs::path& d) {
         WriteRealStore(d);
         // The header at the start survives, so SQLite accepts the file as a database and only
         // then meets the missing pages. That is why the reason differs from the garbage cases.
         fs::resize_file(d / "prefs.sqlite", fs::file_size(d / "prefs.sqlite") / 2);
     },
     "malformed"},
    {"truncated database with a live log",
     [](const fs::path& d) {
         WriteRealStoreWithLiveLog(d);
         // Here a log lies beside the damaged file, so the test also goes through its check that
         // the log was moved unchanged.
         fs::resize_file(d / "prefs.sqlite", fs::file_size(d / "prefs.sqlite") / 2);
     },
     "malformed"},
    {"another program's tables",
     [](const fs::path& d) { storetest::RawExec(d / "prefs.sqlite", "CREATE TABLE scores(n)"); },
     "no prefs table"},
    {"prefs with other columns",
     [](const fs::path& d) {
         // A readable database with a coins row, but its key column has another name. The log line
         // lists the columns that were found.
         storetest::RawExec(d / "prefs.sqlite",
                            "CREATE TABLE prefs(name TEXT PRIMARY KEY, val);"
                            "INSERT INTO prefs VALUES ('coins', 50)");
     },
     "columns (name, val)"},
    {"prefs with an integer key",
     [](const fs::path& d) {
         // All three column names are right, so this case is only caught by looking at the type of
         // the key.
         storetest::RawExec(d / "prefs.sqlite",
                            "CREATE TABLE prefs(key INTEGER PRIMARY KEY, type TEXT, value)");
     },
     "not the TEXT primary key"},
    {"prefs is a view",
     [](const fs::path& d) {
         // The view offers the right columns and even a row. Checking columns alone would accept
         // it, so the kind of the object has to be checked as well.
         storetest::RawExec(d / "prefs.sqlite",
                            "CREATE VIEW prefs AS SELECT 'a' AS key, 'int' AS type, 1 AS value");
     },
     "prefs is a view"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // googletest allows only letters, digits and underscores in these
                             // names, so "another program's tables" becomes
                             // "another_program_s_tables". The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(DamagedFileCompanions, TheLogGoesAlongAndTheIndexIsRemoved) {
    TempDir dir;
    storetest::WriteBytes(dir / "prefs.sqlite", storetest::NoiseBytes(4096, 3));
    // The log is noise as well. It is still kept byte for byte, as whether it can be read does not
    // matter for moving it.
    const std::string wal = storetest::NoiseBytes(1000, 4);
    storetest::WriteBytes(dir / "prefs.sqlite-wal", wal);
    storetest::WriteBytes(dir / "prefs.sqlite-shm", storetest::NoiseBytes(100, 5));

    eng::LogCapture log;
    eng::PrefsOpenResult r = PrefsStore::Open(dir.path());
    ASSERT_EQ(r.status, eng::OpenStatus::Opened) << r.error;
    fs::path movedWal = r.movedAside;
    movedWal += "-wal";
    EXPECT_EQ(storetest::ReadBytes(movedWal), wal);
    // The whole list is compared, so an index file moved along under the new name would fail here.
    EXPECT_TRUE(storetest::FilesStartingWith(dir.path(), "prefs.sqlite.broken-") ==
                (std::vector<fs::path>{r.movedAside, movedWal}));
    // Whatever -wal/-shm exist now belong to the new, working file.
    r.store->SetInt("level", 2);
    EXPECT_TRUE(r.store->Flush());
    // Still one line after the flush: the fresh file gives no further complaint.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(DamagedFileCompanions, AnEmptyFileIsANewStoreNotADamagedOne) {
    TempDir dir;
    // SQLite takes a file of zero bytes for a new, empty database, so there is nothing to save or
    // report.
    storetest::WriteBytes(dir / "prefs.sqlite", "");
    eng::LogCapture log;
    eng::PrefsOpenResult r = PrefsStore::Open(dir.path());
    ASSERT_EQ(r.status, eng::OpenStatus::Opened) << r.error;
    EXPECT_TRUE(r.movedAside.empty());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(storetest::FilesStartingWith(dir.path(), "prefs.sqlite.broken-").empty());
}

TEST(AsideName, IsTimestampedAndNeverReusesATakenName) {
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so month 11 is December and the stamp reads
    // 20261223.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 23;
    when.tm_hour = 10;
    when.tm_min = 15;
    when.tm_sec = 0;
    const fs::path first = eng::PickAsideName(file, when);
    EXPECT_EQ(first, dir / "prefs.sqlite.broken-20261223-101500");
    // PickAsideName only chooses a name and creates nothing. The test has to write the file itself
    // before the name counts as taken.
    storetest::WriteBytes(first, "x");
    EXPECT_EQ(eng::PickAsideName(file, when), dir / "prefs.sqlite.broken-20261223-101500-2");
    // Only a log with the -2 name exists, not the database. The name must be skipped all the same,
    // or moving a log along would collide with this one.
    storetest::WriteBytes(dir / "prefs.sqlite.broken-20261223-101500-2-wal", "x");
    EXPECT_EQ(eng::PickAsideName(file, when), dir / "prefs.sqlite.broken-20261223-101500-3");
}

TEST(AsideName, TwoDamagedFilesInOneSecondKeepBoth) {
    TempDir dir;
    std::vector<std::string> originals;
    std::vector<fs::path> moved;
    // If the clock moves on between the passes, the stamps differ and the names do too, so the
    // test holds either way.
    for (unsigned seed : {10u, 11u}) {
        originals.push_back(storetest::NoiseBytes(2048, seed));
        storetest::WriteBytes(dir / "prefs.sqlite", originals.back());
        // Files left by the store of the first pass would otherwise be taken for the log and index
        // of the second damaged file. Removing a file that does not exist is no error. The earlier
        // store is already closed, as r ended with its pass.
        fs::remove(dir / "prefs.sqlite-wal");
        fs::remove(dir / "prefs.sqlite-shm");
        eng::LogCapture log;
        eng::PrefsOpenResult r = PrefsStore::Open(dir.path());
        ASSERT_EQ(r.status, eng::OpenStatus::Opened) << r.error;
        moved.push_back(r.movedAside);
    }
    ASSERT_NE(moved[0], moved[1]);
    // Each old file must still hold its own bytes, which shows that the second move did not
    // overwrite the first.
    EXPECT_EQ(storetest::ReadBytes(moved[0]), originals[0]);
    EXPECT_EQ(storetest::ReadBytes(moved[1]), originals[1]);
}

}  // namespace
