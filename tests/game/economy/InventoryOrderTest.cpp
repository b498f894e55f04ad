// The order of the owned foods: insertion order, with places freed by removals reused by the
// foods added next, the place freed last first.
#include <gtest/gtest.h>

#include "game/economy/InventoryItems.h"

namespace {

using Keys = std::vector<std::string>;

// Sets each key to 1 in the order given. A key listed twice would keep its first place, since
// setting a kept food again does not move it.
InventoryItems Of(const Keys& keys) {
    InventoryItems items;
    for (const std::string& k : keys)
        items.Set(k, 1);
    return items;
}

TEST(InventoryOrder, FoodsKeepTheOrderTheyWereAddedIn) {
    InventoryItems items = Of({"c", "a", "b"});
    items.Set("a", 5);  // a change of count keeps the place
    EXPECT_EQ(items.Keys(), (Keys{"c", "a", "b"}));
    EXPECT_EQ(items.Count("a"), 5);
    EXPECT_EQ(items.Count("missing"), 0);
}

TEST(InventoryOrder, AFoodAddedAfterRemovalsTakesThePlaceRemovedLast) {
    struct Case {
        const char* what;
        Keys removed;
        Keys added;
        Keys order;
    };
    // Traced for "then the one freed before": b leaves place 1 and d leaves place 3, so x takes 3,
    // y takes 1, and the order reads a, y, c, x. Removing d before b swaps the two, giving a, x,
    // c, y.
    const Case cases[] = {
        {"one removal", {"b"}, {"x"}, {"a", "x", "c", "d"}},
        {"last freed first", {"b", "d"}, {"x"}, {"a", "c", "x"}},
        {"then the one freed before", {"b", "d"}, {"x", "y"}, {"a", "y", "c", "x"}},
        {"then at the end", {"a"}, {"x", "y"}, {"x", "b", "c", "d", "y"}},
        {"removed in the other order", {"d", "b"}, {"x", "y"}, {"a", "x", "c", "y"}},
    };
    for (const Case& c : cases) {
        InventoryItems items = Of({"a", "b", "c", "d"});
        for (const std::string& k : c.removed)
            EXPECT_TRUE(items.Remove(k)) << c.what;
        for (const std::string& k : c.added)
            items.Set(k, 1);
        EXPECT_EQ(items.Keys(), c.order) << c.what;
    }
}

// The food added afterwards is the real check: a refused removal must not mark a place as free, so
// c has to land at the end.
TEST(InventoryOrder, RemovingAFoodThatIsNotKeptChangesNothing) {
    InventoryItems items = Of({"a", "b"});
    EXPECT_FALSE(items.Remove("z"));
    items.Set("c", 1);
    EXPECT_EQ(items.Keys(), (Keys{"a", "b", "c"}));
}

}  // namespace
