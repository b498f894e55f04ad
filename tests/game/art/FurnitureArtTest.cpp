/*
 * Checks the furniture and wardrobe drawings, which are found by section, category and variant, or
 * by an item id that leads to the same drawing. The tests walk both the shipped catalogue and the
 * art's own category list, so a gap on either side shows up. Pictures are compared by their
 * recorded commands, and the fallback box and the shared pointers are covered as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "game/art/FurnitureArt.h"
#include "tests/game/art/ArtTestKit.h"

namespace {

// The catalogue sections drawn by this art; food has its own. A section named here has to exist in
// the catalogue, because IdsOf looks it up with at(), which throws on a missing key.
const char* const kSections[] = {"living-room", "kitchen", "wc", "bed-room", "wardrobe"};

TEST(FurnitureArt, EveryCatalogueCategoryHasADrawingForEachOfItsItems) {
    const nlohmann::json catalogue = arttest::Catalogue();
    int categories = 0;
    for (const char* section : kSections) {
        for (auto& [category, ids] : arttest::IdsOf(catalogue, section)) {
            SCOPED_TRACE(std::string(section) + "/" + category);
            ++categories;
            EXPECT_TRUE(art::HasFurniturePicture(section, category));
            // Spare variants are fine, but with fewer variants than items the index would wrap and
            // two items would look alike: with 5 variants, a sixth item would repeat the first.
            EXPECT_GE(art::FurnitureVariantCount(section, category), static_cast<int>(ids.size()));
        }
    }
    // Both totals are fixed. As each catalogue category was just found in the art, equal totals
    // also show that the art lists no category the catalogue lacks. Adding a category means
    // changing both numbers.
    EXPECT_EQ(categories, 22);
    EXPECT_EQ(art::FurnitureCategories().size(), 22u);
}

TEST(FurnitureArt, EveryVariantOfEveryCategoryDrawsDifferently) {
    // Kept across all categories, so a drawing may not repeat one from another room either.
    std::map<std::string, std::string> drawnBy;
    for (const auto& [section, category] : art::FurnitureCategories()) {
        const int count = art::FurnitureVariantCount(section, category);
        ASSERT_GE(count, 5) << section << "/" << category;
        for (int v = 0; v < count; ++v) {
            const std::string what = section + "/" + category + "/" + std::to_string(v);
            const arttest::Recording r =
                arttest::Record(art::FurniturePicture(section, category, v));
            // One fill is enough here, as long as a second fill or a stroke goes with it.
            EXPECT_GE(r.fills, 1) << what;
            EXPECT_GE(r.fills + r.strokes, 2) << what;
            EXPECT_EQ(r.texts, 0) << what;
            EXPECT_EQ(r.openSaves, 0) << what;
            auto [it, fresh] = drawnBy.emplace(r.commands, what);
            EXPECT_TRUE(fresh) << what << " draws the same as " << it->second;
        }
    }
}

TEST(FurnitureArt, DrawingsFillMostOfTheirBox) {
    for (const auto& [section, category] : art::FurnitureCategories()) {
        for (int v = 0; v < art::FurnitureVariantCount(section, category); ++v) {
            const eng::VectorPicture pic = art::FurniturePicture(section, category, v);
            const auto r = arttest::Record(pic);
            ASSERT_TRUE(r.bounds.has_value()) << pic.name;
            // Measured against each picture's own size, since these boxes are not assumed to be
            // 100 units: one 200 wide has to be painted over at least 100.
            EXPECT_GE(r.bounds->width, pic.size.x * 0.5f) << pic.name;
            EXPECT_GE(r.bounds->height, pic.size.y * 0.4f) << pic.name;
        }
    }
}

TEST(FurnitureArt, ItemIdsPickTheirCategoryAndVariant) {
    const nlohmann::json catalogue = arttest::Catalogue();
    for (const char* section : kSections) {
        for (auto& [category, ids] : arttest::IdsOf(catalogue, section)) {
            // An item's place in its category's list, counted from zero, is its variant.
            // Reordering the catalogue without renumbering the ids would break this match.
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const auto byId = arttest::Record(art::ItemPicture(ids[i]));
                const auto byIndex =
                    arttest::Record(art::FurniturePicture(section, category, static_cast<int>(i)));
                EXPECT_EQ(byId.commands, byIndex.commands) << ids[i];
                // The picture carries the full item id as its name, whichever variant it draws.
                EXPECT_EQ(art::ItemPicture(ids[i]).name, ids[i]);
            }
        }
    }
}

TEST(FurnitureArt, TheTwoCarpetsAreTheirRoomsOwn) {
    const auto living = arttest::Record(art::FurniturePicture("living-room", "carpet", 1));
    const auto bath = arttest::Record(art::FurniturePicture("wc", "carpet", 1));
    EXPECT_NE(living.commands, bath.commands);
    // Without a section, "carpet" leads to the living room's one, although the wc has a category
    // of the same name.
    EXPECT_EQ(arttest::Record(art::FurniturePicture("carpet", 1)).commands, living.commands);
    // Ids count from one and variants from zero, so "wc-carpet-2" is variant 1.
    EXPECT_EQ(arttest::Record(art::ItemPicture("wc-carpet-2")).commands, bath.commands);
}

// Indexes wrap in both directions. With 5 variants, 5 gives 0 and -1 gives 4; the % operator alone
// would leave -1 negative in C++.
TEST(FurnitureArt, VariantsPastTheLastWrapAround) {
    const int count = art::FurnitureVariantCount("kitchen", "table");
    EXPECT_EQ(arttest::Record(art::FurniturePicture("kitchen", "table", count)).commands,
              arttest::Record(art::FurniturePicture("kitchen", "table", 0)).commands);
    EXPECT_EQ(arttest::Record(art::FurniturePicture("kitchen", "table", -1)).commands,
              arttest::Record(art::FurniturePicture("kitchen", "table", count - 1)).commands);
}

TEST(FurnitureArt, AnUnknownCategoryOrItemShowsABoxAndSaysSo) {
    eng::LogCapture log;
    // The kitchen is a known section, so this shows that section and category are looked up as a
    // pair.
    const auto box = arttest::Record(art::FurniturePicture("kitchen", "sofa", 0));
    EXPECT_FALSE(art::HasFurniturePicture("kitchen", "sofa"));
    // An unknown pair has zero variants, a count no index can be wrapped by, yet asking for its
    // picture still has to give the box.
    EXPECT_EQ(art::FurnitureVariantCount("kitchen", "sofa"), 0);
    EXPECT_GE(box.fills, 2);
    EXPECT_TRUE(log.Contains("kitchen/sofa"));
    EXPECT_EQ(arttest::Record(art::ItemPicture("garage-car-1")).commands, box.commands);
    // A known prefix with something other than a number at the end falls back to the same box.
    EXPECT_EQ(arttest::Record(art::ItemPicture("living-tv-x")).commands, box.commands);
    EXPECT_TRUE(log.Contains("garage-car-1"));
}

TEST(FurnitureArt, SharedPicturesAreMadeOnce) {
    EXPECT_EQ(art::ItemPicturePtr("living-tv-2"), art::ItemPicturePtr("living-tv-2"));
    EXPECT_EQ(art::FurniturePicturePtr("wc", "toilet", 3),
              art::FurniturePicturePtr("wc", "toilet", 3));
    // The variant is part of what a shared picture is kept under, so neighbouring variants must
    // not share an object.
    EXPECT_NE(art::FurniturePicturePtr("wc", "toilet", 3),
              art::FurniturePicturePtr("wc", "toilet", 4));
}

}  // namespace
