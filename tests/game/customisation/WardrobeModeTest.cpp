// Wardrobe mode in the real home scene: the furniture opens before the canvas, a hat bought and
// worn stays on after a restart and on the head in every pose, the dressing animation plays once
// per purchase, eye cycling, the bedroom's quiet entry, and the eyes following the finger.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/art/PetBuilder.h"
#include "game/art/PetParts.h"
#include "game/art/PetPoses.h"
#include "game/art/PetRig.h"
#include "game/customisation/RotateEyes.h"
#include "tests/game/customisation/CustomisationHome.h"

namespace {

using customisation_test::CustomisationHome;

// Enters and leaves wardrobe mode in the loaded home scene, in most tests through its buttons, and
// checks the result on the pet's rig, the slot containers, the managers and the store. Start comes
// first in each test, because it loads the scene that the lookups search. Two kinds of saved
// values matter: a flag under the item's id says that it is owned, and a "_selectedItem" key such
// as this one holds the index of the variant worn. Some tests buy to set them, others write them
// to the store and call Restart so that the containers read them.
constexpr const char* kHatKey = "wardrobe.hats.0._selectedItem";

class Wardrobe : public CustomisationHome {
  protected:
    // Looked up on each call, since Restart loads the scene again and a kept reference would
    // belong to the scene before it.
    art::PetRig& rig() { return *h.Get<art::PetRig>("Character"); }
    eng::GameObject& head() { return *rig().Part(art::PetPart::Head); }
};

TEST_F(Wardrobe, TheFurnitureOpensAndTheCanvasFollowsASecondLater) {
    Start(100, 1);
    Click("WarderobeIcon");
    EXPECT_EQ(h.Get<eng::Animator>("Warderobe")->GetCurrentStateName(), "warderobe");
    EXPECT_TRUE(Shown("WarderobeCabinet"));
    // Click has already run one frame, so this stops at a little over 0.6 s, short of the second;
    // the next 0.5 s brings the total to about 1.1 s and past it.
    h.Seconds(0.6);
    EXPECT_FALSE(wardrobe().isActiveWarderobe);
    EXPECT_FALSE(Shown("WardrobeCanvas"));
    h.Seconds(0.5);
    EXPECT_TRUE(wardrobe().isActiveWarderobe);
    EXPECT_TRUE(Shown("WardrobeCanvas"));
    EXPECT_TRUE(Shown("ExitWardrobeMode"));
    for (const char* hidden :
         {"ButonsMain", "ArrangeIcon", "WarderobeIcon", "Play", "KsilofonIkonica"})
        EXPECT_FALSE(Shown(hidden)) << hidden;

    Leave("ExitWardrobeMode");
    EXPECT_FALSE(wardrobe().isActiveWarderobe);
    EXPECT_FALSE(Shown("WardrobeCanvas"));
    for (const char* back :
         {"ButonsMain", "ArrangeIcon", "WarderobeIcon", "Play", "KsilofonIkonica"})
        EXPECT_TRUE(Shown(back)) << back;
    // The canvas must be gone right after the click, while the cabinet is given two more frames to
    // disappear.
    h.Frames(2);
    EXPECT_FALSE(Shown("WarderobeCabinet"));  // shut again, out of sight
}

TEST_F(Wardrobe, ABoughtHatIsWornAfterARestartAndTheDressingPlaysOncePerPurchase) {
    Start(100, 1);
    EXPECT_EQ(ModelOf(art::kHatSlot), "wardrobe-hat-0");  // no hat
    // The variant for a bare head is still a model object in the slot, so the slot has a child
    // with a name, but that child has no parts of its own.
    EXPECT_TRUE(h.Find(art::kHatSlot)->children().front()->children().empty());
    OpenWardrobe();
    Click("HatButton");  // the baseball cap: 20 coins from level 1
    ASSERT_EQ(Shows(art::kHatSlot), "wardrobe-hat-1");
    Click("buyButton");
    EXPECT_EQ(coins(), 80);
    EXPECT_EQ(h.store().GetInt("wardrobe-hat-1", 0), 1);
    Leave("ExitWardrobeMode");
    EXPECT_EQ(petState(), "19_Odeca_prom");
    // The count must be back at zero after the leave, or the next visit without a purchase would
    // count as one with a purchase.
    EXPECT_EQ(arrangement().Buyed, 0);
    EXPECT_EQ(h.store().GetInt(kHatKey, -1), 1);

    // Again, without a purchase: no dressing.
    Managers::Player()->anim->Play("1_Idle");
    // The idle state was set by hand just before, so a dressing animation started by this second
    // leave would show as a changed state.
    OpenWardrobe();
    Leave("ExitWardrobeMode");
    EXPECT_EQ(petState(), "1_Idle");

    Restart();
    // Checks both the id that the container reports and the name of the model that really hangs in
    // the slot, as one could be right without the other.
    EXPECT_EQ(Shows(art::kHatSlot), "wardrobe-hat-1");
    EXPECT_EQ(ModelOf(art::kHatSlot), "wardrobe-hat-1");
}

TEST_F(Wardrobe, TheHatStaysOnTheHeadInEveryPose) {
    Start(100, 1);
    // Ownership and selection are written straight to the store, without a purchase; the restart
    // below makes the slot load them.
    h.store().SetInt("wardrobe-hat-4", 1);
    h.store().SetInt(kHatKey, 4);
    Restart();
    eng::GameObject& hat = *h.Find(art::kHatSlot)->children().front();
    ASSERT_EQ(hat.name, "wardrobe-hat-4");
    ASSERT_TRUE(hat.IsChildOf(&head()));
    // Falling, sleeping, eating, dancing: wherever the head goes, the hat sits on its top.
    for (const char* state :
         {"1_Idle", "018_5_spava", "23_Zvace_proguta", "9_Namestaj", "19_Odeca_prom"}) {
        Managers::Player()->anim->Play(state);
        h.Seconds(0.4);
        // A point 1.05 above the head's origin in the head's own space, taken through its
        // transform, so the turn and scale of the pose count too. Depth is not compared.
        const glm::vec3 top = head().transform.TransformPoint({0.0f, 1.05f, 0.0f});
        const glm::vec3 at = hat.transform.GetPosition();
        EXPECT_NEAR(at.x, top.x, 1e-3) << state;
        EXPECT_NEAR(at.y, top.y, 1e-3) << state;
    }
}

TEST_F(Wardrobe, BrowsingOutfitsAndLeavingPutsTheSelectedOnesBack) {
    Start(1000, 40);
    OpenWardrobe();
    Click("ClothesButton");
    Click("ClothesButton");
    Click("GlassesButton");
    Click("FurButton");
    // Clothes count from 0, so two clicks lead from 0 to 2; fur ids count from 1, so a single
    // click leads from 1 to 2.
    ASSERT_EQ(Shows(art::kClothesSlot), "wardrobe-clothes-2");
    ASSERT_EQ(Shows("FurSlot"), "wardrobe-fur-2");
    EXPECT_NE(rig().look(), art::FurLook(0));  // trying the snow white fur on
    Leave("ExitWardrobeMode");
    EXPECT_EQ(Shows(art::kClothesSlot), "wardrobe-clothes-0");
    EXPECT_EQ(Shows(art::kGlassesSlot), "wardrobe-glasses-0");
    // Fur id 1 goes with FurLook(0): the ids run one ahead of the look's index.
    EXPECT_EQ(Shows("FurSlot"), "wardrobe-fur-1");
    EXPECT_EQ(rig().look(), art::FurLook(0));
    EXPECT_EQ(coins(), 1000);
}

TEST_F(Wardrobe, ASelectedFurRepaintsThePetFromTheStart) {
    Start(0, 1);
    h.store().SetInt("wardrobe-fur-5", 1);
    // An index, not an id number: fur ids start at 1, so index 4 is "wardrobe-fur-5". Hat ids
    // start at 0, so there the two numbers agree.
    h.store().SetInt("wardrobe.fur.0._selectedItem", 4);
    Restart();
    EXPECT_EQ(Shows("FurSlot"), "wardrobe-fur-5");
    EXPECT_EQ(rig().look(), art::FurLook(4));  // the panda
}

TEST_F(Wardrobe, EyesBoughtInTheSlotPutEachEyeOnItsOwnMaterial) {
    Start(100, 2);
    OpenWardrobe();
    Click("EyesButton");  // blue eyes: 30 coins from level 2
    ASSERT_EQ(Shows("EyesSlot"), "wardrobe-eyes-2");
    Click("buyButton");
    Leave("ExitWardrobeMode");
    // Stops the test here if an eye has no texture, since the next lines dereference both.
    ASSERT_TRUE(rig().leftEye()->mainTexture && rig().rightEye()->mainTexture);
    // The picture number counts from 0 and the item id from 1, so "wardrobe-eyes-2" shows the
    // "eye-1" pair.
    EXPECT_EQ(rig().leftEye()->mainTexture->picture->name, "eye-1-left");
    EXPECT_EQ(rig().rightEye()->mainTexture->picture->name, "eye-1-right");
    Restart();
    EXPECT_EQ(rig().leftEye()->mainTexture->picture->name, "eye-1-left");
}

TEST_F(Wardrobe, EyeCyclingStartsAtTheFirstVariantAndWraps) {
    Start(0, 1);
    OpenWardrobe();
    // Starting at -1 lets the first click land on variant 0 instead of skipping it.
    EXPECT_EQ(wardrobe()._eyesCNT, -1);
    const int count = wardrobe()._eyesCNTMax;
    ASSERT_GE(count, 3);
    Click("CicleEyesButton");
    EXPECT_EQ(wardrobe()._eyesCNT, 0);
    EXPECT_EQ(rig().leftEye()->mainTexture->picture->name, "eye-0-left");
    EXPECT_EQ(rig().rightEye()->mainTexture->picture->name, "eye-0-right");
    Click("CicleEyesButton");
    EXPECT_EQ(rig().leftEye()->mainTexture->picture->name, "eye-1-left");
    // Two clicks have led to index 1, and count - 1 more bring it round to 0. With three variants
    // the whole run is 0, 1, 2, 0.
    for (int i = 1; i < count; ++i)
        Click("CicleEyesButton");
    EXPECT_EQ(wardrobe()._eyesCNT, 0);  // round to the first again
    EXPECT_EQ(coins(), 0);
    // Not saved: leaving puts the selected eyes back.
    Click("CicleEyesButton");
    // The extra click has moved on to the second variant, so finding "eye-0-left" afterwards shows
    // that the leave restored the eyes.
    Leave("ExitWardrobeMode");
    EXPECT_EQ(rig().leftEye()->mainTexture->picture->name, "eye-0-left");
}

TEST_F(Wardrobe, EnteringInTheBedroomChangesOnlyTheXylophoneIcon) {
    Start(100, 1, Rooms::BedRoom);
    // Switched on by hand, so that its disappearance below can be put down to entering the mode.
    Managers::Room()->KsilofonIkonica->SetActive(true);
    // Called directly instead of through the icon; the mode must be active at once, with no second
    // of waiting.
    wardrobe().WardrobeMode(true);
    EXPECT_TRUE(wardrobe().isActiveWarderobe);
    EXPECT_FALSE(Shown("KsilofonIkonica"));
    EXPECT_FALSE(Shown("WardrobeCanvas"));
    EXPECT_TRUE(Shown("ButonsMain"));
}

TEST_F(Wardrobe, ClosingAfterAFurniturePurchaseLetsThePetAnswerTheFurniture) {
    Start(500, 3);
    EnterArrangement();
    Click("TvSpot");
    Click("buyButton");
    Leave();  // the leave control leaves the wardrobe first, then the arrangement
    // The furniture state must win over the dressing state "19_Odeca_prom", although the wardrobe
    // is left first.
    EXPECT_EQ(petState(), "9_Namestaj");
    EXPECT_EQ(arrangement().Buyed, 0);
}

TEST_F(Wardrobe, TheEyesFollowADraggedFinger) {
    Start(0, 1);
    const eng::Camera& camera = *eng::Camera::main();
    const glm::vec3 eyes = rig().Part(art::PetPart::Eyes)->transform.GetPosition();
    const glm::vec3 screen = camera.WorldToScreenPoint(eyes);
    EXPECT_EQ(rig().gaze(), glm::vec2(0.0f));
    // The finger goes 200 pixels to the right at the height of the eyes, so the gaze should change
    // in x and stay near zero in y.
    input->SetPointer(true, {screen.x + 200.0f, screen.y});
    h.Frames(2);
    const glm::vec2 right = rig().gaze();
    EXPECT_GT(right.x, 0.005f);
    EXPECT_NEAR(right.y, 0.0f, 0.005f);
    // The gaze is an offset added to the eye's rest position in local units, so the eye's x must
    // equal rest plus gaze.
    EXPECT_NEAR(rig().Part(art::PetPart::EyeLeft)->transform.localPosition.x,
                art::PetPartRest(art::PetPart::EyeLeft).position.x + right.x, 1e-4);
    for (int i = 1; i <= 10; ++i) {
        // Goes up in ten steps of 40 pixels, one frame each, ending 400 above the eyes and
        // straight over them; the sideways gaze must fade back to about zero.
        input->MovePointer({screen.x, screen.y + 40.0f * i});
        h.Frames(1);
    }
    EXPECT_GT(rig().gaze().y, 0.005f);
    EXPECT_NEAR(rig().gaze().x, 0.0f, 0.005f);
    input->SetPointer(false, input->mousePosition());
    h.Frames(3);
    const glm::vec2 kept = rig().gaze();  // looking at the last point
    EXPECT_GT(kept.y, 0.005f);
    // The bound holds for the length of the offset, not for x and y separately; the small extra
    // allows for float rounding.
    EXPECT_LE(glm::length(kept), RotateEyes::kGazeMax + 1e-5f);
}

}  // namespace
