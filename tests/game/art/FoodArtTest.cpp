/*
 * Checks the food drawings against the shipped catalogue: food ids are read from the JSON, each
 * picture is replayed into a recording, and the recorded commands, counts and bounds are compared.
 * Two pictures count as the same when their command text is the same. Further tests fix how an id
 * leads to a drawing, what an unknown id gets, that shared pictures are made once, and how an id
 * splits into type, number and name.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "game/art/FoodArt.h"
#include "tests/game/art/ArtTestKit.h"

namespace {

// Joins the categories into one list. They come out of a std::map, so types are in alphabetical
// order and only the ids within a type keep the file's order.
std::vector<std::string> CatalogueFoodIds() {
    std::vector<std::string> ids;
    for (auto& [type, list] : arttest::IdsOf(arttest::Catalogue(), "food"))
        ids.insert(ids.end(), list.begin(), list.end());
    return ids;
}

TEST(FoodArt, EveryCatalogueFoodHasADrawingOfItsOwn) {
    const std::vector<std::string> ids = CatalogueFoodIds();
    // Without a floor on the count, an emptied food section would let the loop below pass with
    // nothing checked.
    ASSERT_GE(ids.size(), 40u);
    std::map<std::string, std::string> drawnBy;  // what was drawn -> the food that drew it
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(art::HasFoodPicture(id));
        const eng::VectorPicture picture = art::FoodPicture(id);
        EXPECT_EQ(picture.name, id);
        const arttest::Recording r = arttest::Record(picture);
        // A picture made of shapes, not a square with a label.
        EXPECT_GE(r.fills, 2);
        EXPECT_GE(r.fills + r.strokes, 5);
        EXPECT_EQ(r.texts, 0);
        EXPECT_EQ(r.openSaves, 0);
        // The map keeps the first food for each command text, so on a clash the entry returned
        // names the earlier food that already draws this way.
        auto [it, fresh] = drawnBy.emplace(r.commands, id);
        EXPECT_TRUE(fresh) << id << " draws the same as " << it->second;
    }
}

TEST(FoodArt, DrawingsStayInsideTheirBox) {
    for (const std::string& id : CatalogueFoodIds()) {
        const arttest::Recording r = arttest::Record(art::FoodPicture(id));
        // Stops the whole test here, because the lines below read through the optional.
        ASSERT_TRUE(r.bounds.has_value()) << id;
        EXPECT_GE(r.bounds->x, -1.0f) << id;
        EXPECT_GE(r.bounds->y, -1.0f) << id;
        EXPECT_LE(r.bounds->x + r.bounds->width, 101.0f) << id;
        EXPECT_LE(r.bounds->y + r.bounds->height, 101.0f) << id;
        // Big enough to read on a shelf slot.
        EXPECT_GE(r.bounds->width, 40.0f) << id;
        EXPECT_GE(r.bounds->height, 40.0f) << id;
    }
}

TEST(FoodArt, AFoodIsFoundByItsTypeAndNameWhateverItsNumber) {
    const auto a = arttest::Record(art::FoodPicture("food-fruits-1-Apple"));
    const auto renumbered = arttest::Record(art::FoodPicture("food-fruits-7-Apple"));
    const auto otherType = arttest::Record(art::FoodPicture("food-desserts-1-Apple"));
    // The number plays no part in finding the drawing, so Apple as 1 and as 7 record the same
    // commands.
    EXPECT_EQ(a.commands, renumbered.commands);
    // The type does count: the same name under desserts is not a known food and gets some other
    // drawing.
    EXPECT_FALSE(art::HasFoodPicture("food-desserts-1-Apple"));
    EXPECT_NE(a.commands, otherType.commands);
}

TEST(FoodArt, AnUnknownFoodShowsACoveredDishAndSaysSo) {
    // Starts listening before the picture is asked for, so a message logged while it is made is
    // caught.
    eng::LogCapture log;
    const eng::VectorPicture dish = art::FoodPicture("food-fruits-12-Durian");
    EXPECT_FALSE(art::HasFoodPicture("food-fruits-12-Durian"));
    ASSERT_TRUE(static_cast<bool>(dish.draw));
    EXPECT_GE(arttest::Record(dish).fills, 3);
    EXPECT_TRUE(log.Contains("food-fruits-12-Durian"));
    // The fallback does not depend on the id, so text that is not even shaped like a food id draws
    // the same dish.
    EXPECT_EQ(arttest::Record(art::FoodPicture("not a food")).commands,
              arttest::Record(dish).commands);
}

TEST(FoodArt, SharedPicturesAreMadeOncePerId) {
    const eng::PicturePtr first = art::FoodPicturePtr("food-drinks-1-Coffee");
    // Pointers are compared: the same id has to give the same object, not just an equal drawing.
    EXPECT_EQ(first, art::FoodPicturePtr("food-drinks-1-Coffee"));
    EXPECT_NE(first, art::FoodPicturePtr("food-drinks-3-Milk"));
    EXPECT_EQ(first->name, "food-drinks-1-Coffee");
}

// One id and what splitting it should give. For an invalid id the last three fields are fillers
// and are not compared.
struct SplitCase {
    const char* id;
    bool valid;
    const char* type;
    int number;
    const char* name;
};

TEST(FoodArt, SplitsFoodIds) {
    // The number is the dash-separated piece made only of digits; the type before it and the name
    // after it may hold dashes themselves, so "food-fast-food-4-Pizza-Slice" gives "fast-food", 4
    // and "Pizza-Slice". A missing name is allowed, but "fruits1" and "1x" do not count as
    // numbers.
    const SplitCase cases[] = {
        {"food-fast-food-4-Pizza-Slice", true, "fast-food", 4, "Pizza-Slice"},
        {"food-potions-7-Strawberry-Juice", true, "potions", 7, "Strawberry-Juice"},
        {"food-fruits-12-Apple", true, "fruits", 12, "Apple"},
        {"food-meals-3", true, "meals", 3, ""},
        {"food-apple", false, "", 0, ""},
        {"living-tv-1", false, "", 0, ""},
        {"food-fruits1-Apple", false, "", 0, ""},
        {"food-fruits-1x-Apple", false, "", 0, ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.id);
        const auto parts = art::SplitFoodId(c.id);
        ASSERT_EQ(parts.has_value(), c.valid);
        // The assertion above has already matched the result with the case, so an empty result
        // here is an expected refusal.
        if (!parts) continue;
        EXPECT_EQ(parts->type, c.type);
        EXPECT_EQ(parts->number, c.number);
        EXPECT_EQ(parts->name, c.name);
    }
}

}  // namespace
