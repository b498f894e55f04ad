// Reads and writes in memory: types, defaults, keys, listing.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/store/PrefsStore.h"

namespace {

using eng::PrefsStore;
using eng::PrefType;

// Lets floats be compared by representation: 0.0f and -0.0f are equal as numbers but differ here
// in the sign bit.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST(PrefsValues, IntsRoundTripAcrossTheWholeRange) {
    PrefsStore store;
    const int cases[] = {0, 1, -1, 50, 2147483647, -2147483647 - 1, 123456789, -99};
    for (int v : cases) {
        store.SetInt("n", v);
        // The default of 7 is not among the cases, so a read that fell back to it would be
        // noticed.
        EXPECT_EQ(store.GetInt("n", 7), v);
    }
}

TEST(PrefsValues, FloatsRoundTripBitForBit) {
    PrefsStore store;
    const float cases[] = {0.0f,
                           -0.0f,
                           0.1f,
                           60.0f,
                           -3.5f,
                           1.0f / 3.0f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (float v : cases) {
        store.SetFloat("f", v);
        EXPECT_EQ(Bits(store.GetFloat("f")), Bits(v)) << v;
    }
}

TEST(PrefsValues, StringsKeepEveryByte) {
    PrefsStore store;
    // The length of 10 covers "nul", the null byte and "inside". The last case, 100000 characters,
    // checks a value far larger than the rest.
    const std::string cases[] = {"", "hello", "Zdravo, Kuhinja! ünïcødé ✓",
                                 std::string("nul\0inside", 10), std::string(100000, 'x')};
    for (const std::string& v : cases) {
        store.SetString("s", v);
        // The non-empty default separates a stored empty string from a missing key.
        EXPECT_EQ(store.GetString("s", "default"), v);
    }
}

// A read without a default gives 0, 0.0f or an empty string. Reading must not create the key
// either, as the last check shows.
TEST(PrefsValues, MissingKeysGiveTheDefaults) {
    PrefsStore store;
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetInt("coins", 50), 50);
    EXPECT_EQ(store.GetFloat("xp"), 0.0f);
    EXPECT_EQ(store.GetFloat("xp", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("_items"), "");
    EXPECT_EQ(store.GetString("_items", "none"), "none");
    EXPECT_FALSE(store.HasKey("coins"));
}

// Values are not converted between types, so even the string "12" does not read as an int. The six
// reads cover each mismatched pair, and their defaults differ from the stored values.
TEST(PrefsValues, ReadingWithAnotherTypeGivesTheDefault) {
    PrefsStore store;
    store.SetInt("i", 5);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
}

// A key has one value across all types. The string write removes the int, so the int read falls
// back to -1 and a single entry remains.
TEST(PrefsValues, AWriteReplacesValueAndType) {
    PrefsStore store;
    store.SetInt("k", 5);
    store.SetString("k", "five");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "five");
    ASSERT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.Entries()[0].type, PrefType::String);
}

TEST(PrefsValues, KeysAreCaseSensitive) {
    PrefsStore store;
    store.SetInt("Score", 10);
    store.SetInt("score", 20);
    EXPECT_EQ(store.GetInt("Score"), 10);
    EXPECT_EQ(store.GetInt("score"), 20);
    EXPECT_FALSE(store.HasKey("SCORE"));
    EXPECT_EQ(store.Keys().size(), 2u);
}

// Presence does not depend on the value: zero, 0.0f and an empty string match the built-in
// defaults but still count as stored.
TEST(PrefsValues, HasKeyIsTrueForEveryType) {
    PrefsStore store;
    store.SetInt("firstLaunch", 0);
    store.SetFloat("xp", 0.0f);
    store.SetString("_items", "");
    EXPECT_TRUE(store.HasKey("firstLaunch"));
    EXPECT_TRUE(store.HasKey("xp"));
    EXPECT_TRUE(store.HasKey("_items"));
    EXPECT_FALSE(store.HasKey("firstlaunch"));
}

TEST(PrefsValues, EntriesAndKeysAreSortedByKeyBytes) {
    PrefsStore store;
    store.SetFloat("xp", 2.0f);
    store.SetInt("coins", 60);
    store.SetString("_items", "a");
    store.SetInt("Score", 3);
    // Byte order, not dictionary order: 'S' is 0x53, '_' is 0x5F, 'c' is 0x63 and 'x' is 0x78, so
    // the capital letter comes before the underscore and the lower case.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Score", "_items", "coins", "xp"}));
    auto entries = store.Entries();
    // An assertion and not an expectation, because the lines below index up to entry 3.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "Score");
    // std::get throws when the variant holds another type, so this also checks that the value
    // agrees with its entry's type.
    EXPECT_EQ(std::get<int>(entries[0].value), 3);
    EXPECT_EQ(entries[1].type, PrefType::String);
    EXPECT_EQ(std::get<std::string>(entries[1].value), "a");
    EXPECT_EQ(entries[2].type, PrefType::Int);
    EXPECT_EQ(entries[3].type, PrefType::Float);
    EXPECT_EQ(std::get<float>(entries[3].value), 2.0f);
}

TEST(PrefsValues, OnlyRealChangesArePending) {
    PrefsStore store;
    store.SetInt("coins", 50);
    store.SetInt("coins", 51);
    store.SetFloat("xp", 1.0f);
    // Pending changes are counted by key: the two writes to "coins" count once and "xp" adds the
    // second.
    EXPECT_EQ(store.pendingCount(), 2u);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.pendingCount(), 0u);

    store.SetInt("coins", 51);  // the coin manager writes its unchanged balance every frame
    store.SetFloat("xp", 1.0f);
    EXPECT_EQ(store.pendingCount(), 0u);
    store.SetFloat("xp", -0.0f);
    // The type is part of the comparison, so 51 as a float replaces 51 as an int and counts as a
    // change.
    store.SetFloat("coins", 51.0f);  // same number, other type: a change
    EXPECT_EQ(store.pendingCount(), 2u);
}

// A default-constructed store has no file, yet Flush succeeds, is counted and clears the pending
// list. Code that saves therefore needs no special case for it, and the values stay readable.
TEST(PrefsValues, InMemoryStoreFlushesWithoutAFile) {
    PrefsStore store;
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(store.filePath().empty());
    store.SetInt("level", 2);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(store.pendingCount(), 0u);
    EXPECT_EQ(store.GetInt("level"), 2);
}

TEST(PrefsValues, DeleteKeyAndDeleteAllForgetValues) {
    PrefsStore store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    // The default of -1 shows that the old value 1 is gone and not merely hidden from HasKey.
    EXPECT_EQ(store.GetInt("a", -1), -1);
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
}

}  // namespace
