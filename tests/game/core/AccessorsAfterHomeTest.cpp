// After the home scene is left, the registry's accessors still answer with the last home's
// flags and balances, and never point at freed memory (the asan build reads every one).
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/core/Managers.h"
#include "game/core/PrefsManager.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/LevelManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/GameScenes.h"

namespace {

// Writes recognisable values into the home's managers, loads the gallery, and reads them back
// through the same static accessors. Plain values must carry over, while a reference into the
// home's objects must read null.
TEST(AccessorsAfterHome, EveryAccessorKeepsTheLastHomesFlagsInAnotherScene) {
    eng::testing::Harness h;
    RegisterGameScenes(h.engine().scenes());
    h.engine().LoadSceneNow(SceneNumbers::Home);
    h.Seconds(0.5);
    Managers::Arrangement()->isActiveArrangment = true;
    Managers::Wardrobe()->isActiveWarderobe = true;
    // These are set as the last thing before the scene change, with no frame asked for in between,
    // so the home's per-frame steps do not get to alter 321 or 42.5 first.
    Managers::Coin()->value = 321;
    Managers::Player()->eat->value = 42.5f;
    // Level and room are not written here. Whatever the home arrived at is what the accessors must
    // still answer in the gallery.
    const int level = Managers::Level()->level;
    const Rooms room = Managers::Room()->lastLoadedRoom;

    h.engine().LoadSceneNow(SceneNumbers::Gallery);
    h.Frames(3);

    // Asserted rather than expected, because the lines after it dereference the accessors.
    ASSERT_NE(Managers::Arrangement(), nullptr);
    EXPECT_TRUE(Managers::Arrangement()->isActiveArrangment);
    EXPECT_TRUE(Managers::Wardrobe()->isActiveWarderobe);
    EXPECT_EQ(Managers::Coin()->value, 321);
    EXPECT_EQ(Managers::Level()->level, level);
    EXPECT_EQ(Managers::Room()->lastLoadedRoom, room);
    EXPECT_FALSE(Managers::Room()->OpenPause);
    EXPECT_TRUE(Managers::Player()->isAwake);
    EXPECT_FLOAT_EQ(Managers::Player()->eat->value, 42.5f);
    // The animator belonged to the home's pet, so the pointer is cleared while the numbers beside
    // it stay.
    EXPECT_EQ(Managers::Player()->anim, nullptr);
    EXPECT_FALSE(Managers::Database()->GetLevelList().empty());
    // The casts give the three managers one common pointer type; without them the braced list has
    // no single element type and the loop does not compile.
    for (const IGameManager* m : {static_cast<const IGameManager*>(Managers::Prefs()),
                                  static_cast<const IGameManager*>(Managers::Inventory()),
                                  static_cast<const IGameManager*>(Managers::FoodShelf())})
        EXPECT_EQ(m->status(), ManagerStatus::Started);
    // A plain field written from the other scene stays written (the advert grant adds coins).
    Managers::Coin()->value += 100;
    // 321 carried over from the home plus 100 added in the gallery gives 421.
    EXPECT_EQ(Managers::Coin()->value, 421);
}

// Goes home, gallery, home, so the accessors have held values from an earlier home before they are
// filled again.
TEST(AccessorsAfterHome, EnteringTheHomeAgainPointsTheAccessorsAtTheNewManagers) {
    eng::testing::Harness h;
    RegisterGameScenes(h.engine().scenes());
    h.engine().LoadSceneNow(SceneNumbers::Home);
    h.Frames(2);
    h.engine().LoadSceneNow(SceneNumbers::Gallery);
    h.Frames(2);
    h.engine().LoadSceneNow(SceneNumbers::Home);
    h.Frames(2);
    // Looked up by object name in the scene now loaded, which gives pointers independent of the
    // accessors to compare them with.
    Managers* registry = h.Get<Managers>("Managers");
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(Managers::Room(), registry->gameObject().GetComponent<RoomManager>());
    EXPECT_EQ(Managers::Player(), registry->gameObject().GetComponent<PlayerManager>());
}

}  // namespace
