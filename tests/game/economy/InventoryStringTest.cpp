// The saved form of the food inventory ("_items"): writing, reading, and reading strings that
// were damaged.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/economy/InventoryString.h"

namespace {

using Entries = std::vector<InventoryItems::Entry>;

TEST(InventoryString, EachFoodIsItsIdAndCountBetweenStars) {
    EXPECT_EQ(FormatInventory({{"food-drinks-1-Coffee", 2}, {"food-drinks-3-Milk", 0}}),
              "food-drinks-1-Coffee*2*food-drinks-3-Milk*0*");
    EXPECT_EQ(FormatInventory({}), "");
}

TEST(InventoryString, WhatIsWrittenReadsBackInTheSameOrder) {
    const Entries entries = {{"food-meals-6-Sushi", 4},
                             {"food-fast-food-4-Pizza-Slice", 1},
                             {"food-fruits-1-Apple", 12}};
    EXPECT_EQ(ParseInventory(FormatInventory(entries)).Entries(), entries);
}

TEST(InventoryString, ReadingTakesEveryEntryThatCanBeReadAndSkipsTheRest) {
    struct Case {
        const char* saved;
        Entries loaded;
        int skipped;  // log lines
    };
    const Case cases[] = {
        {"", {}, 0},
        {"food-drinks-3-Milk*0*", {{"food-drinks-3-Milk", 1}}, 0},  // a shown last unit
        {"a*3*b*2*", {{"a", 3}, {"b", 2}}, 0},
        {"a* 4 *", {{"a", 4}}, 0},
        {"a*3*b*x*c*2*", {{"a", 3}, {"c", 2}}, 1},    // not a number
        {"a*3*b*2.5*c*2*", {{"a", 3}, {"c", 2}}, 1},  // not a whole number
        {"a*3*b**c*2*", {{"a", 3}, {"c", 2}}, 1},     // no count
        {"a*3*b*-2*c*2*", {{"a", 3}, {"c", 2}}, 1},   // fewer than no units
        {"a*99999999999*c*2*", {{"c", 2}}, 1},        // more than a count can hold
        {"a*3*c*2*a*5*", {{"a", 3}, {"c", 2}}, 1},    // listed again
        {"*3*c*2*", {{"c", 2}}, 1},                   // no id
        {"a*3*c", {{"a", 3}}, 1},                     // cut short
        {"a*x*a*4*", {{"a", 4}}, 1},                  // the readable one of two
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(ParseInventory(c.saved).Entries(), c.loaded) << c.saved;
        EXPECT_EQ(log.Count("Saved food inventory"), c.skipped) << c.saved;
    }
}

}  // namespace
