/*
 * Checks the pet's pictures by recording what each one draws and comparing the recorded commands
 * as strings, so two pictures count as different only when their drawing differs. Looks come from
 * a fur index and are passed on to the part and portrait painters. Nothing is shared between the
 * tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/art/PetArt.h"
#include "game/art/PetLook.h"
#include "game/art/WardrobeArt.h"
#include "tests/game/art/ArtTestKit.h"

namespace {

TEST(WardrobeArt, EveryEyeVariantHasADifferentLeftAndRightEye) {
    std::set<std::string> drawn;
    for (int v = 0; v < art::kEyeVariants; ++v) {
        for (art::EyeSide side : {art::EyeSide::Left, art::EyeSide::Right}) {
            const eng::VectorPicture eye = art::EyePicture(v, side);
            EXPECT_EQ(eye.size, glm::vec2(art::kEyeWidth, art::kEyeHeight));
            // One set spans both loops, so an eye must differ from every other variant and side,
            // not just from its partner.
            EXPECT_TRUE(drawn.insert(arttest::Record(eye).commands).second) << eye.name;
        }
    }
    EXPECT_EQ(art::EyePicture(1, art::EyeSide::Left).name, "eye-1-left");
    // Compares pointers, not contents: asking twice for the same eye must give the same object.
    EXPECT_EQ(art::EyePicturePtr(2, art::EyeSide::Right),
              art::EyePicturePtr(2, art::EyeSide::Right));
}

TEST(WardrobeArt, EveryFurHasItsOwnLook) {
    std::set<std::string> furs;
    for (int v = 0; v < art::kFurVariants; ++v) {
        const art::PetLook look = art::FurLook(v);
        // The two colours are joined, so furs may share one of them but not both.
        furs.insert(look.fur.ToHex() + look.limbs.ToHex());
    }
    EXPECT_EQ(furs.size(), static_cast<std::size_t>(art::kFurVariants));
    EXPECT_EQ(art::FurLook(art::kFurVariants), art::FurLook(0));
    // Indexes wrap both ways; a bare % would leave -1 negative.
    EXPECT_EQ(art::FurLook(-1), art::FurLook(art::kFurVariants - 1));
}

TEST(WardrobeArt, PartsArePaintedInTheirLook) {
    const art::PetLook snow = art::FurLook(1);
    const art::PetLook chocolate = art::FurLook(2);
    const auto a = art::PetPartPicture(art::PetPart::Head, snow);
    const auto b = art::PetPartPicture(art::PetPart::Head, chocolate);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->name, b->name);
    EXPECT_NE(arttest::Record(*a).commands, arttest::Record(*b).commands);
    // The rig and the eyes get no picture here, so callers must expect null.
    EXPECT_EQ(art::PetPartPicture(art::PetPart::Rig, snow), nullptr);
    EXPECT_EQ(art::PetPartPicture(art::PetPart::EyeLeft, snow), nullptr);
    // Pictures are 100 units per world unit of the part.
    EXPECT_EQ(a->size, art::PetPartRest(art::PetPart::Head).size * 100.0f);
}

TEST(WardrobeArt, EveryMouthShapeIsDrawnDifferently) {
    std::set<std::string> drawn;
    for (int m = 0; m < static_cast<int>(art::MouthShape::Count); ++m) {
        const auto pic = art::MouthPicture(static_cast<art::MouthShape>(m));
        EXPECT_TRUE(drawn.insert(arttest::Record(*pic).commands).second) << pic->name;
    }
}

TEST(WardrobeArt, ThePortraitShowsTheWholePet) {
    const auto r = arttest::Record(art::PetPortrait(art::FurLook(0)));
    // Stops the test before the bounds are dereferenced below.
    ASSERT_TRUE(r.bounds.has_value());
    EXPECT_GT(r.bounds->height, 200.0f);
    EXPECT_GE(r.bounds->x, 0.0f);
    EXPECT_LE(r.bounds->x + r.bounds->width, 200.0f);
    EXPECT_EQ(r.openSaves, 0);
}

}  // namespace
