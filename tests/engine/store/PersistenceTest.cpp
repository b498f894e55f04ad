// What reaches prefs.sqlite, and when.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "StoreTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using eng::PrefsStore;
using storetest::OpenStore;
using storetest::TempDir;

TEST(PrefsPersistence, FlushedValuesAreThereAfterReopening) {
    TempDir dir;
    // Values that a detour through decimal text or a careless comparison would damage: a sign on
    // zero, a fraction with no exact binary form, the smallest denormal, the largest finite value
    // and an infinity.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity()};
    {
        PrefsStore store = OpenStore(dir.path());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.filePath(), dir / "prefs.sqlite");
        // Written as a subtraction because 2147483648 does not fit in an int, so the minimum has
        // no plain literal.
        store.SetInt("coins", -2147483647 - 1);
        store.SetInt("level", 2147483647);
        store.SetString("_items", "apple:3;milk:1");
        // The explicit length of 4 keeps the bytes after the embedded null; building the string
        // from the literal alone would stop at "a". The last byte is not valid UTF-8 either.
        store.SetString("bytes", std::string("a\0b\xff", 4));
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat(storetest::Numbered("f", i), floats[i]);
        ASSERT_TRUE(store.Flush());
    }
    PrefsStore store = OpenStore(dir.path());
    EXPECT_EQ(store.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("level"), 2147483647);
    EXPECT_EQ(store.GetString("_items"), "apple:3;milk:1");
    EXPECT_EQ(store.GetString("bytes"), std::string("a\0b\xff", 4));
    // Compared as bits because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
    // comparison.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(storetest::Numbered("f", i))),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    // Four named keys plus f0 to f5 make 10 entries, so loading neither drops nor invents a key.
    EXPECT_EQ(store.Entries().size(), 4u + std::size(floats));
}

TEST(PrefsPersistence, ANaNComesBackAsANaN) {
    TempDir dir;
    {
        PrefsStore store = OpenStore(dir.path());
        store.SetFloat("playValue", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Flush());
    }
    PrefsStore store = OpenStore(dir.path());
    EXPECT_TRUE(store.HasKey("playValue"));
    // The default of 1.0f is not a NaN, so a read that fell back to it would fail here. Just the
    // NaN property is checked, not the bits, since SQLite has no NaN value of its own and turns a
    // bound one into NULL.
    EXPECT_TRUE(std::isnan(store.GetFloat("playValue", 1.0f)));
}

TEST(PrefsPersistence, WritesWithoutAFlushAreLost) {
    TempDir dir;
    {
        PrefsStore store = OpenStore(dir.path());
        store.SetInt("coins", 70);
        ASSERT_TRUE(store.Flush());
        // These two writes stay pending when the scope ends. Closing the store does not flush, so
        // the reopened store shows the 70 of the last flush and no "_items" key.
        store.SetInt("coins", 80);
        store.SetString("_items", "never saved");
        EXPECT_EQ(store.GetInt("coins"), 80);  // visible at once in memory
    }
    PrefsStore store = OpenStore(dir.path());
    EXPECT_EQ(store.GetInt("coins"), 70);
    EXPECT_FALSE(store.HasKey("_items"));
}

TEST(PrefsPersistence, TheFileHoldsOneTypedRowPerKey) {
    TempDir dir;
    {
        PrefsStore store = OpenStore(dir.path());
        store.SetInt("level", 3);
        store.SetFloat("xp", 2.5f);
        store.SetString("_items", "x");
        // A second write to the same key before the flush: the file must end up with a single
        // "level" row holding 4, not one row for each call.
        store.SetInt("level", 4);
        ASSERT_TRUE(store.Flush());
    }
    const auto file = dir / "prefs.sqlite";
    EXPECT_EQ(storetest::RawColumn(file,
                                   "SELECT key || '=' || type || ':' || value FROM prefs "
                                   "ORDER BY key"),
              (std::vector<std::string>{"_items=string:x", "level=int:4", "xp=float:2.5"}));
    EXPECT_EQ(storetest::RawColumn(file, "PRAGMA journal_mode"), (std::vector<std::string>{"wal"}));
}

TEST(PrefsPersistence, OneFlushIsOneTransaction) {
    TempDir dir;
    PrefsStore store = OpenStore(dir.path());
    const auto wal = dir / "prefs.sqlite-wal";
    // Taken after opening, because making the table may itself have committed to the log. The
    // checks below count from here.
    const int before = storetest::CountWalCommits(wal);
    for (int i = 0; i < 30; ++i)
        store.SetInt(storetest::Numbered("key", i), i);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(storetest::CountWalCommits(wal), before + 1);

    ASSERT_TRUE(store.Flush());  // nothing pending: no transaction at all
    // The loop above already stored 3 under key3, so this write changes nothing and the next flush
    // has no work.
    store.SetInt("key3", 3);     // unchanged
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(storetest::CountWalCommits(wal), before + 1);

    // One changed value and one changed type, flushed together, add a single commit. Both keys
    // existed, so the table still has 30 rows.
    store.SetInt("key3", 33);
    store.SetString("key4", "four");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(storetest::CountWalCommits(wal), before + 2);
    EXPECT_EQ(storetest::RawColumn(dir / "prefs.sqlite", "SELECT count(*) FROM prefs"),
              (std::vector<std::string>{"30"}));
}

TEST(PrefsPersistence, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
    TempDir dir;
    // The keys mix quotes, statement ends, parameter markers, an empty string and non-ASCII text.
    // They come through intact only if they are treated as data and not spliced into the SQL.
    const std::vector<std::string> keys = {"'; DROP TABLE prefs; --",
                                           "Robert'); DELETE FROM prefs WHERE ('1'='1",
                                           "\"quoted\" key",
                                           "key with ? and ?1 and :name",
                                           "",
                                           "Clock.Levels.7._selectedItem",
                                           "ünïcødé ✓"};
    {
        PrefsStore store = OpenStore(dir.path());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            store.SetInt(keys[i], static_cast<int>(i));
            // The suffix gives each key a string partner beside its int, so 7 keys make 14 rows.
            // The partner's value carries the hostile text as well.
            store.SetString(keys[i] + "#s", "value'); DROP TABLE prefs; --" + keys[i]);
        }
        ASSERT_TRUE(store.Flush());
    }
    PrefsStore store = OpenStore(dir.path());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The default of -1 is not an index, so a missing key cannot pass for the first one, whose
        // value is 0.
        EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
        EXPECT_EQ(store.GetString(keys[i] + "#s"), "value'); DROP TABLE prefs; --" + keys[i]);
    }
    auto stored = storetest::RawColumn(dir / "prefs.sqlite",
                                       "SELECT key FROM prefs WHERE type = 'int' ORDER BY key");
    auto expected = keys;
    // std::string compares bytes as unsigned values, which is also SQLite's default text order, so
    // the two lists can be compared item by item.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);
}

TEST(PrefsPersistence, DeletesReachTheFile) {
    TempDir dir;
    {
        PrefsStore store = OpenStore(dir.path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Flush());
        // The key is already in the file from the first flush, so the delete has to remove a row
        // there and not just cancel a pending write.
        store.DeleteKey("a");
        ASSERT_TRUE(store.Flush());
    }
    {
        PrefsStore store = OpenStore(dir.path());
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"b"}));
        // Clearing and writing again share one flush. The old "b" must go while the "c" set
        // afterwards must survive, so the order of the two calls matters.
        store.DeleteAll();
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(OpenStore(dir.path()).Keys(), (std::vector<std::string>{"c"}));
}

TEST(PrefsPersistence, RowsOfUnknownTypeAreSkippedWithOneWarning) {
    TempDir dir;
    // The returned store is a temporary that closes at the end of this statement, which also frees
    // the directory for the next open.
    OpenStore(dir.path());  // creates the table
    // Three of the five rows cannot be loaded: 'bytes' is not a known type, 'wrong' holds text
    // under an int type, and 4294967296 is 2 to the power 32, beyond the range of int.
    storetest::RawExec(dir / "prefs.sqlite",
                       "INSERT INTO prefs VALUES ('good', 'int', 5), ('blob', 'bytes', x'00'), "
                       "('wrong', 'int', 'text'), ('huge', 'int', 4294967296), "
                       "('half', 'float', 1.5)");
    // The capture has to exist before the store opens, since loading is what logs the warning.
    eng::LogCapture log;
    PrefsStore store = OpenStore(dir.path());
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"good", "half"}));
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_EQ(store.GetFloat("half"), 1.5f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("ignored 3 rows"));
    EXPECT_TRUE(log.Contains((dir / "prefs.sqlite").string()));
}

TEST(PrefsPersistence, AsAnEngineServiceItFlushesAtShutdown) {
    TempDir dir;
    {
        eng::Engine engine;
        engine.AddSubsystem<PrefsStore>(OpenStore(dir.path()));
        // The store was moved into the engine, so the test reaches it through the engine. The
        // pointer is still used after Shutdown but must not outlive the engine object.
        PrefsStore* store = eng::Engine::Current()->GetSubsystem<PrefsStore>();
        ASSERT_NE(store, nullptr);
        store->SetInt("lastLoadedRoom", 3);
        engine.Step(1.0 / 60);
        engine.Shutdown();
        // The test never calls Flush itself, so an empty pending list means the engine's own calls
        // saved the value.
        EXPECT_EQ(store->pendingCount(), 0u);
    }
    EXPECT_EQ(OpenStore(dir.path()).GetInt("lastLoadedRoom"), 3);
}

TEST(PrefsPersistence, AMovedStoreKeepsItsFileAndValues) {
    TempDir dir;
    PrefsStore first = OpenStore(dir.path());
    first.SetInt("coins", 5);
    // The unflushed write has to travel with the file, so the new store can still save it. The
    // source is left as an empty store without a file.
    PrefsStore second(std::move(first));
    EXPECT_TRUE(second.isPersistent());
    EXPECT_EQ(second.GetInt("coins"), 5);
    EXPECT_EQ(second.pendingCount(), 1u);
    EXPECT_TRUE(second.Flush());
    EXPECT_FALSE(first.isPersistent());  // NOLINT(bugprone-use-after-move): reset on purpose
    EXPECT_FALSE(first.HasKey("coins"));
}

}  // namespace
