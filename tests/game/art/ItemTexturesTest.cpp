/*
 * Checks that registering a category's items puts a texture at each item's path and that loading
 * the path gives that item's drawing. Registration comes first and loading second, both going
 * through the shared resource table, which each test's harness starts empty. Eyes get a pair of
 * textures below the item's path, and a texture already at a path is left alone.
 */
#include <gtest/gtest.h>

#include "engine/render/Resources.h"
#include "engine/testing/Harness.h"
#include "game/art/FurnitureArt.h"
#include "game/art/ItemTextures.h"
#include "tests/game/art/ArtTestKit.h"

namespace {

TEST(ItemTextures, EveryCatalogueItemHasATextureAtItsPath) {
    eng::testing::Harness h;  // starts the resources empty
    const nlohmann::json catalogue = arttest::Catalogue();
    for (const char* section : {"living-room", "kitchen", "wc", "bed-room", "wardrobe"}) {
        for (auto& [category, ids] : arttest::IdsOf(catalogue, section)) {
            // Loads below find only what has been registered, so the whole category goes in before
            // its ids are looked up.
            art::RegisterItemTextures(section, category, ids);
            for (const std::string& id : ids) {
                const std::string path = art::ItemTexturePath(section, category, id);
                const eng::TexturePtr t = eng::Resources::LoadTexture(path);
                // Both pointers are asserted before they are followed; an expectation would carry
                // on into a null texture.
                ASSERT_NE(t, nullptr) << path;
                EXPECT_EQ(t->name, id);
                ASSERT_NE(t->picture, nullptr) << path;
                // Compared by what is drawn, so the texture may hold its own picture object as
                // long as it records the same as the item's picture.
                EXPECT_EQ(arttest::Record(*t->picture).commands,
                          arttest::Record(art::ItemPicture(id)).commands)
                    << path;
                // The pixel size is the picture's size times the scale, with any fraction cut off
                // rather than rounded.
                EXPECT_EQ(t->width, static_cast<int>(t->picture->size.x * art::kItemTextureScale));
            }
        }
    }
    // A path nobody registered gives null, not the box that the item pictures fall back to.
    EXPECT_EQ(eng::Resources::LoadTexture("Textures/kitchen/table/kitchen-table-9"), nullptr);
}

// The eye textures are named for the viewer's sides: ".../left" is the pet's right eye, which the
// wardrobe's eye cycling puts on the right eye's material.
TEST(ItemTextures, EyesHaveATextureForEachEye) {
    eng::testing::Harness h;
    // The ids leave a gap on purpose: "wardrobe-eyes-4" is second in the list but has to give eye
    // 3, so the number in the id decides, not the place in the list.
    art::RegisterItemTextures("wardrobe", "eyes", {"wardrobe-eyes-1", "wardrobe-eyes-4"});
    const auto left = eng::Resources::LoadTexture("Textures/wardrobe/eyes/wardrobe-eyes-4/left");
    const auto right = eng::Resources::LoadTexture("Textures/wardrobe/eyes/wardrobe-eyes-4/right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->picture->name, "eye-3-right");
    EXPECT_EQ(right->picture->name, "eye-3-left");
    EXPECT_EQ(
        eng::Resources::LoadTexture("Textures/wardrobe/eyes/wardrobe-eyes-1/left")->picture->name,
        "eye-0-right");
    EXPECT_EQ(eng::Resources::LoadTexture("Textures/wardrobe/hats/wardrobe-hat-1/left"), nullptr);
}

TEST(ItemTextures, AnAlreadyRegisteredPathIsKept) {
    eng::testing::Harness h;
    const std::string path = art::ItemTexturePath("kitchen", "table", "kitchen-table-1");
    // Put in place first, so the registration below finds the path of its first id taken.
    eng::Resources::Register<eng::Texture>(path,
                                           eng::Texture::Solid("mine", 2, 2, eng::Color::Red()));
    art::RegisterItemTextures("kitchen", "table", {"kitchen-table-1", "kitchen-table-2"});
    // A solid texture has pixels of its own, which tells it from one registered with a picture.
    EXPECT_TRUE(eng::Resources::LoadTexture(path)->HasPixels());
    // A taken path is skipped without ending the run, so the second id still gets its texture.
    EXPECT_NE(
        eng::Resources::LoadTexture(art::ItemTexturePath("kitchen", "table", "kitchen-table-2")),
        nullptr);
}

}  // namespace
