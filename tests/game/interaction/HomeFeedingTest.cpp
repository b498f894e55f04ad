// Feeding in the real home scene: the kitchen's fridge shelf shows the owned apples, one dragged
// to the pet's mouth is eaten and the shelf refills from what is left, until none is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "game/core/Managers.h"
#include "game/core/PrefsKeys.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/InventoryManager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/DragFood.h"
#include "game/interaction/FeedingContext.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayerManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/support/PlayableHome.h"

namespace {

constexpr const char* kApple = "food-fruits-1-Apple";  // restores 8

// Each test calls StartInKitchen first, because slot stays null until the home scene is loaded.
// The helpers then move one pointer through the input subsystem owned by h's engine, and the
// checks read the managers of that same scene.
class HomeFeeding : public ::testing::Test {
  protected:
    HomeFeeding() { input = &game_test::AddPlayableHome(h.engine()); }

    // A later run that was in the kitchen, owning `items` (the saved inventory string).
    void StartInKitchen(const std::string& items) {
        // The saved state goes into the store before the scene loads, so the managers find it when
        // they start. An item is written as its id and a count between stars:
        // "food-fruits-1-Apple*2*" is two apples.
        h.store().SetInt(PrefsKeys::firstLaunch, 1);
        h.store().SetInt(PrefsKeys::lastLoadedRoom, static_cast<int>(Rooms::Kitchen));
        h.store().SetInt(PrefsKeys::isAwake, 1);
        h.store().SetString("_items", items);
        h.engine().LoadSceneNow(SceneNumbers::Home);
        slot = h.Find("PrvaSlika");
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->GetComponent<DragFood>(), nullptr);
        h.Seconds(0.3);
        ASSERT_TRUE(Managers::Room()->isShown(Rooms::Kitchen));
        // Set after the load, so it replaces whatever the scene start left in the meter. At 50
        // there is room for an apple's 8; at 100 the pet would refuse it.
        Managers::Player()->eat->value = 50.0f;
    }

    // Needs a loaded scene with a main camera. The depth is dropped, as the pointer takes only x
    // and y.
    glm::vec2 ScreenOf(const eng::GameObject& o) const {
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(o.transform.GetPosition());
        return {s.x, s.y};
    }

    // Presses the first slot, drags it onto the mouth and holds it there a moment.
    void DragFirstSlotToTheMouth() {
        // The finger goes down on the slot and gets a frame of its own before it moves, so the
        // press lands on the food and not somewhere along the way.
        input->SetPointer(true, ScreenOf(*slot));
        h.Frames(1);
        const glm::vec2 from = input->mousePosition();
        const glm::vec2 to = ScreenOf(*Managers::Player()->eatCollider);
        // One frame per step: i = 5 is a third of the way and i = 15 gives a factor of 1, which
        // ends on the mouth.
        for (int i = 1; i <= 15; ++i) {
            input->MovePointer(from + (to - from) * (static_cast<float>(i) / 15.0f));
            h.Frames(1);
        }
        // The finger is still down during these frames, so callers can check what the mouth did
        // before Release ends the drag.
        h.Frames(4);
    }
    void Release() {
        // Lifts the finger where it already is, so the release adds no movement.
        input->SetPointer(false, input->mousePosition());
        h.Frames(1);
    }

    eng::testing::Harness h;
    eng::Input* input = nullptr;
    eng::GameObject* slot = nullptr;
};

TEST_F(HomeFeeding, AnEatenAppleLeavesTheShelfAndTheNextOneTakesItsPlace) {
    StartInKitchen(std::string(kApple) + "*2*");
    InventoryManager& inventory = *Managers::Inventory();
    ASSERT_TRUE(feeding::FoodShown(*slot));
    ASSERT_EQ(feeding::FoodIdOf(*slot), kApple);
    const glm::vec3 home = slot->transform.GetPosition();

    DragFirstSlotToTheMouth();
    // The food disappears while the finger still holds it; the refill shows only after Release.
    EXPECT_FALSE(feeding::FoodShown(*slot));
    EXPECT_EQ(Managers::Player()->anim->GetCurrentStateName(), "23_Zvace_proguta");
    EXPECT_FLOAT_EQ(Managers::Player()->eat->incValue, 8.0f);

    Release();
    // The slot object itself is reused: it returns to its place and takes the next food, so the
    // slot pointer stays good for the second drag.
    EXPECT_EQ(slot->transform.GetPosition(), home);
    EXPECT_TRUE(feeding::FoodShown(*slot));  // the second apple
    // A unit on show is no longer in the count: of two apples one is eaten, one is on the slot,
    // and 0 remain.
    EXPECT_EQ(inventory.GetItemCount(kApple), 0);

    h.Seconds(1.0);
    DragFirstSlotToTheMouth();
    Release();
    EXPECT_FALSE(feeding::FoodShown(*slot));
    // The last unit leaves no entry with a zero count behind, and the saved string is empty as
    // well.
    EXPECT_TRUE(inventory.GetItemList().empty());
    EXPECT_EQ(h.store().GetString("_items"), "");
}

TEST_F(HomeFeeding, AFullPetLeavesTheAppleOnTheShelf) {
    StartInKitchen(std::string(kApple) + "*1*");
    // Must follow StartInKitchen, which sets the meter to 50.
    Managers::Player()->eat->value = 100.0f;
    const glm::vec3 home = slot->transform.GetPosition();
    DragFirstSlotToTheMouth();
    EXPECT_TRUE(feeding::FoodShown(*slot));
    EXPECT_EQ(Managers::Player()->anim->GetCurrentStateName(), "8_Kad_je_sit");
    Release();
    // Leaves ample time for the refused food to be back in its place before the position is
    // compared.
    h.Seconds(6.0);
    EXPECT_EQ(slot->transform.GetPosition(), home);
    EXPECT_EQ(Managers::Inventory()->ShownFood(0), kApple);
}

TEST_F(HomeFeeding, AnEmptyShelfShowsAHintToShopInsteadOfItsZeroCounts) {
    StartInKitchen("");
    h.Frames(1);
    // The hint is checked through its parents too, since it has to be really visible; the labels
    // are checked by their own switch.
    EXPECT_TRUE(h.Find("EmptyShelfHintText")->activeInHierarchy());
    for (const char* label : {"PrviText", "DrugiText", "TreciText"})
        EXPECT_FALSE(h.Find(label)->activeSelf()) << label;

    // A food bought in the supermarket: the counts are back and the hint goes.
    Managers::Inventory()->AddItem(kApple);
    // Puts the bought unit on the free slot, which is what ends the empty shelf state.
    Managers::Inventory()->FillEmptySlots();
    h.Frames(1);
    EXPECT_FALSE(h.Find("EmptyShelfHintText")->activeSelf());
    for (const char* label : {"PrviText", "DrugiText", "TreciText"})
        EXPECT_TRUE(h.Find(label)->activeSelf()) << label;
}

}  // namespace
