// The supermarket over the kitchen: presses on it never reach the kitchen behind it, and its
// close button, the kitchen button and every other room button leave it with the cart emptied.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/core/Managers.h"
#include "game/core/PrefsKeys.h"
#include "game/economy/BuyFood.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayerManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/support/PlayableHome.h"

namespace {

class SupermarketPanel : public ::testing::Test {
  protected:
    SupermarketPanel() { input = &game_test::AddPlayableHome(h.engine(), &host); }

    // A later run in the kitchen owning two apples, then the fridge opens the supermarket.
    void OpenSupermarket() {
        // A home left earlier saves its own room on leaving: leave it before the store is set.
        if (Managers::Room()) h.engine().LoadSceneNow(SceneNumbers::Gallery);
        h.store().SetInt(PrefsKeys::firstLaunch, 1);
        h.store().SetInt(PrefsKeys::lastLoadedRoom, static_cast<int>(Rooms::Kitchen));
        h.store().SetInt(PrefsKeys::isAwake, 1);
        h.store().SetString("_items", "food-fruits-1-Apple*2*");
        h.engine().LoadSceneNow(SceneNumbers::Home);
        h.Seconds(2.5);  // the restore and its pause after a switch
        Managers::Player()->eat->value = 50.0f;
        Tap(ScreenOf(*h.Find("Fridge")));
        ASSERT_TRUE(Room().isShown(Rooms::Supermarket));
        h.Seconds(2.5);
    }

    glm::vec2 ScreenOf(const eng::GameObject& o) const {
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(o.transform.GetPosition());
        return {s.x, s.y};
    }
    void Tap(glm::vec2 at) {
        input->SetPointer(true, at);
        h.Frames(1);
        input->SetPointer(false, at);
        h.Frames(1);
    }
    void Buy() {
        h.Find("foodShelf1Slot1")->GetComponent<BuyFood>()->Buy();
        h.Frames(1);
    }
    std::size_t CartCopies() {
        std::size_t n = 0;
        for (const eng::ObjectRef& copy : Managers::FoodShelf()->foodInCart)
            n += copy ? 1 : 0;
        return n;
    }
    RoomManager& Room() { return *Managers::Room(); }

    eng::testing::Harness h;
    eng::ScriptedHost* host = nullptr;
    eng::Input* input = nullptr;
};

TEST_F(SupermarketPanel, PressesOnItDoNotReachTheKitchenBehind) {
    OpenSupermarket();
    const std::size_t callsBefore = host->received().size();
    eng::GameObject* fridge = h.Find("Fridge");
    eng::GameObject* slot = h.Find("PrvaSlika");
    const glm::vec3 slotAt = slot->transform.GetPosition();

    // A stray tap where the fridge stands behind the panel asks the host for nothing.
    Tap(ScreenOf(*fridge));
    EXPECT_EQ(host->received().size(), callsBefore);
    EXPECT_TRUE(Room().isShown(Rooms::Supermarket));

    // A press over a fridge slot drags no hidden food to the pet's mouth.
    input->SetPointer(true, ScreenOf(*slot));
    h.Frames(1);
    const glm::vec2 mouth = ScreenOf(*Managers::Player()->eatCollider);
    for (int i = 1; i <= 15; ++i) {
        input->MovePointer(glm::mix(ScreenOf(*slot), mouth, static_cast<float>(i) / 15.0f));
        h.Frames(1);
    }
    input->SetPointer(false, mouth);
    h.Frames(2);
    EXPECT_EQ(slot->transform.GetPosition(), slotAt);
    EXPECT_FALSE(Managers::Player()->eat->incValueCoroutineIsRunning);
    EXPECT_FLOAT_EQ(Managers::Player()->eat->value, 50.0f);
}

TEST_F(SupermarketPanel, TheCloseAndKitchenButtonsLeadBackToTheKitchenWithAnEmptyCart) {
    for (const char* way : {"SupermarketClose", "EatButton"}) {
        SCOPED_TRACE(way);
        OpenSupermarket();
        Buy();
        ASSERT_EQ(CartCopies(), 1u);
        eng::Button* button = h.Get<eng::Button>(way);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->interactable());
        button->Click();
        h.Frames(1);
        EXPECT_FALSE(Room().isShown(Rooms::Supermarket));
        EXPECT_TRUE(Room().isShown(Rooms::Kitchen));
        EXPECT_EQ(Room().lastLoadedRoom, Rooms::Kitchen);
        EXPECT_EQ(CartCopies(), 0u);
    }
}

TEST_F(SupermarketPanel, AnyOtherRoomButtonAlsoEmptiesTheCart) {
    for (const char* way : {"PlayButton", "WcButton", "SleepButton"}) {
        SCOPED_TRACE(way);
        OpenSupermarket();
        Buy();
        Buy();
        ASSERT_EQ(CartCopies(), 2u);
        h.Get<eng::Button>(way)->Click();
        h.Frames(1);
        EXPECT_FALSE(Room().isShown(Rooms::Supermarket));
        EXPECT_EQ(CartCopies(), 0u);
    }
}

TEST_F(SupermarketPanel, ClosingWhenItIsNotOpenDoesNothing) {
    OpenSupermarket();
    Room().CloseSupermarket();
    ASSERT_TRUE(Room().isShown(Rooms::Kitchen));
    Room().goToLivingRoom();
    h.Frames(1);
    Room().CloseSupermarket();
    EXPECT_TRUE(Room().isShown(Rooms::LivingRoom));
    EXPECT_EQ(Room().lastLoadedRoom, Rooms::LivingRoom);
}

TEST_F(SupermarketPanel, ItIsDrawnOverTheDisplaysIconsAndUnderTheLevelUpPanel) {
    OpenSupermarket();
    const auto order = [&](const char* canvas) {
        return h.Find(canvas)->GetComponent<eng::Canvas>()->sortingOrder;
    };
    EXPECT_GT(order("Supermarket"), order("HudCanvas"));
    EXPECT_LT(order("Supermarket"), order("LevelUpCanvas"));
    // Its blocker leaves the room buttons' bar free.
    const eng::Rect blocker =
        h.Find("SupermarketBlocker")->GetComponent<eng::UiRect>()->ScreenRect();
    const eng::Rect bar = h.Find("ButonsMain")->GetComponent<eng::UiRect>()->ScreenRect();
    EXPECT_GE(blocker.y, bar.y + bar.height - 1.0f);  // screen y is up
}

}  // namespace
