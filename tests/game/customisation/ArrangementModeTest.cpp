// Arrangement mode in the real home scene: entering and leaving, browsing a container, buying
// (also early, at the raised price), refusals, selections saved on leaving and shown after a
// restart, and the fallback of a variant without a drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/ui/Text.h"
#include "game/customisation/ItemContainers.h"
#include "game/customisation/closewarderobeandarangmant.h"
#include "game/economy/CatalogueLayout.h"
#include "tests/game/customisation/CustomisationHome.h"

namespace {

using customisation_test::CustomisationHome;

// The stored selection is the variant's position in its category, counted from 0: 1 stands for
// living-tv-2, and 0 for the first floor.
constexpr const char* kTvKey = "living-room.tv.0._selectedItem";
constexpr const char* kFloorKey = "living-room.floor.0._selectedItem";

struct EarlyCase {
    int price, unlock, level, expected;
};

// The price grows by price x missing levels / 4, with the fraction dropped: 225 coins at level 3
// for level 12 is 225 + 2025 / 4 = 731. Levels already reached add nothing and take nothing off.
// In the last case the sum goes far past 32 bits and has to stop at INT32_MAX.
TEST(EarlyPrice, AddsAQuarterOfThePricePerMissingLevelTruncated) {
    const EarlyCase cases[] = {
        {90, 6, 3, 157},   // 90 + 270 / 4 = 157.5, truncated
        {100, 5, 3, 150},  // two levels out of reach
        {90, 5, 2, 157},   // the living room's second floor at level 2
        {225, 12, 3, 731}, {40, 2, 1, 50},
        {60, 4, 4, 60},                                     // in reach: the price itself
        {60, 4, 9, 60},                                     // past it: never cheaper
        {0, 9, 1, 0},      {2000000000, 40, 1, INT32_MAX},  // saturates instead of wrapping
    };
    for (const EarlyCase& c : cases)
        EXPECT_EQ(ArrangementManager::EarlyPrice(c.price, c.unlock, c.level), c.expected)
            << c.price << " at level " << c.level << " for level " << c.unlock;
}

// In the Start calls below the first number is the coins and the second the level: Start(500, 3)
// followed by a 90-coin purchase leaves 410.
class Arrangement : public CustomisationHome {};

// Walks the whole catalogue and checks that the paths built by InstantiateItems lead to a
// registered model and a texture. A new item without its drawing fails here and not first in a
// room.
TEST_F(Arrangement, EveryCatalogueItemHasItsModelAndTextureAtThePathsTheContainersLoad) {
    Start(0, 1);
    const DatabaseManager& db = *Managers::Database();
    int items = 0;
    for (const auto& item : db.allItemsList()) {
        // The item's category is the list that holds it.
        for (const ItemCategory& c : kItemCategories) {
            const std::string section(c.section), category(c.category);
            const ItemList& list = db.GetItemList(section, category);
            if (std::find(list.begin(), list.end(), item) == list.end()) continue;
            // Counted once per list that holds the item, so the total at the end also shows up an
            // item that is in no category and would otherwise be skipped unchecked.
            ++items;
            EXPECT_TRUE(eng::Resources::HasPrefab(
                InstantiateItems::ModelPath(section, category, item->ID, false)))
                << item->ID;
            EXPECT_NE(eng::Resources::LoadTexture(
                          InstantiateItems::TexturePath(section, category, item->ID)),
                      nullptr)
                << item->ID;
            // Eyes need four textures more than other items, in a folder named after the item.
            if (category != "eyes") continue;
            for (const char* eye : {"/left", "/right", "/1", "/2"})
                EXPECT_NE(eng::Resources::LoadTexture("Textures/wardrobe/eyes/" + item->ID + eye),
                          nullptr)
                    << item->ID << eye;
        }
    }
    EXPECT_EQ(items, static_cast<int>(db.allItemsList().size()));
}

TEST_F(Arrangement, EnteringMovesThePetAsideAndShowsTheRoomsCanvasLeavingPutsItBack) {
    Start(100, 3);
    // Taken before the mode is entered, as the pet has to return to exactly this place on leaving.
    const glm::vec3 home = h.Find("Character")->transform.GetPosition();
    Click("ArrangeIcon");
    EXPECT_EQ(h.Get<eng::Animator>("ArrangeIcon")->GetCurrentStateName(), "klikCetka");
    // Two steps, 0.5 s and 1.1 s after the click: at the first the icon is enlarged but the flag
    // is still down, at the second the mode is on. Code that reads the flag right after the click
    // sees the old state.
    h.Seconds(0.5);
    EXPECT_FALSE(arrangement().isActiveArrangment);  // the brush sweeps first
    EXPECT_GT(h.Find("ArrangeIcon")->transform.localScale.x, 1.2f);
    h.Seconds(0.6);
    ASSERT_TRUE(arrangement().isActiveArrangment);
    EXPECT_TRUE(Shown("livingRoomArrangementCanvas"));
    EXPECT_TRUE(Shown("exitArrangementButton"));
    EXPECT_FALSE(Shown("ButonsMain"));
    EXPECT_FALSE(Shown("ArrangeIcon"));
    EXPECT_FALSE(Shown("WarderobeIcon"));
    EXPECT_FALSE(Shown("Play"));
    EXPECT_FALSE(Shown("arrangementPanel"));
    EXPECT_EQ(h.Find("Character")->transform.GetPosition(), Managers::Room()->PausePosition);

    Leave();
    EXPECT_FALSE(arrangement().isActiveArrangment);
    EXPECT_FALSE(Shown("livingRoomArrangementCanvas"));
    EXPECT_FALSE(Shown("exitArrangementButton"));
    EXPECT_TRUE(Shown("ButonsMain"));
    EXPECT_TRUE(Shown("ArrangeIcon"));
    EXPECT_TRUE(Shown("WarderobeIcon"));
    EXPECT_EQ(h.Find("Character")->transform.GetPosition(), home);
}

// Follows one purchase through to the next start. The bought mark and the coins change at once,
// while the selection is stored only by leaving the mode.
TEST_F(Arrangement, BuyingAReachableVariantPaysMarksItAndShowsItAfterARestart) {
    Start(500, 3);
    EnterArrangement();
    Click("TvSpot");  // the second television: 90 coins from level 3
    ASSERT_TRUE(Shown("arrangementPanel"));
    EXPECT_EQ(Shows("Tv"), "living-tv-2");
    EXPECT_EQ(ModelOf("Tv"), "living-tv-2");
    EXPECT_EQ(arrangement().itemTitle->text, "Flat Screen TV");
    EXPECT_EQ(arrangement().itemPriceText->text, "90");
    EXPECT_TRUE(Shown("buyButton"));
    EXPECT_FALSE(Shown("BuyNowButton"));
    EXPECT_FALSE(Shown("selectButton"));

    Click("buyButton");
    EXPECT_EQ(coins(), 410);
    // The bought mark is stored under the item's own id, apart from the selection key of its
    // container.
    EXPECT_EQ(h.store().GetInt("living-tv-2", 0), 1);
    EXPECT_EQ(arrangement().Buyed, 1);
    EXPECT_FALSE(Shown("buyButton"));
    EXPECT_TRUE(Shown("selectButton"));
    // The selection is written when the mode is left.
    EXPECT_FALSE(h.store().HasKey(kTvKey));

    Leave();
    EXPECT_EQ(h.store().GetInt(kTvKey, -1), 1);
    // The furniture animation is the reaction to a purchase made during the mode; Buyed counted it
    // and is back at 0 after leaving.
    EXPECT_EQ(petState(), "9_Namestaj");
    EXPECT_EQ(arrangement().Buyed, 0);

    Restart();
    EXPECT_EQ(Shows("Tv"), "living-tv-2");
    EXPECT_EQ(ModelOf("Tv"), "living-tv-2");
    EXPECT_EQ(coins(), 410);
    EnterArrangement();
    // Clicking the spot opens the panel and also moves on by one variant, so the arrow back is
    // needed to see the bought television again.
    Click("TvSpot");
    Click("PreviousItemButton");
    EXPECT_EQ(Shows("Tv"), "living-tv-2");
    EXPECT_TRUE(Shown("selectButton")) << "still bought after a restart";
    EXPECT_FALSE(Shown("buyButton"));
}

// A level 2 player wants a level 5 item. The plain buy button is visible but refuses; only the
// early panel sells it, for the raised price.
TEST_F(Arrangement, ALockedVariantIsRefusedWithoutTheEarlyPanelAndCostsTheRaisedPriceWithIt) {
    Start(500, 2);
    EnterArrangement();
    Click("livingRoomFloorSpot");  // the checkered floor: 90 coins, from level 5
    ASSERT_EQ(Shows("livingRoomFloor"), "living-floor-2");
    EXPECT_TRUE(Shown("BuyNowButton"));
    EXPECT_TRUE(Shown("lockImage"));

    // A refusal must leave no trace: the coins, the bought mark and the purchase count are checked
    // one by one.
    Click("buyButton");
    EXPECT_EQ(coins(), 500);
    EXPECT_FALSE(h.store().HasKey("living-floor-2"));
    EXPECT_EQ(arrangement().Buyed, 0);

    Click("BuyNowButton");
    ASSERT_TRUE(Shown("BuyNowPanel"));
    EXPECT_EQ(arrangement().TekstLevel->text, "5");
    EXPECT_EQ(arrangement().PareText->text, "157");  // 90 + 90 x 3 / 4
    Click("BuyNowBuy");
    EXPECT_EQ(coins(), 500 - 157);
    EXPECT_EQ(h.store().GetInt("living-floor-2", 0), 1);
    EXPECT_FALSE(Shown("BuyNowPanel"));
    EXPECT_TRUE(Shown("selectButton"));
    Leave();
    EXPECT_EQ(h.store().GetInt(kFloorKey, -1), 1);
    // The floor's material shows the new texture.
    EXPECT_EQ(Container("livingRoomFloor")._material->TextureName(), "living-floor-2");
}

// The 100 coins would cover the plain price of 90 but not the raised 157, so the refusal shows
// that the raised price is the one compared with the balance.
TEST_F(Arrangement, TooFewCoinsChangeNothing) {
    Start(100, 2);
    EnterArrangement();
    Click("livingRoomFloorSpot");
    Click("BuyNowButton");
    Click("BuyNowBuy");  // 157 wanted, 100 held
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(h.store().HasKey("living-floor-2"));
    EXPECT_EQ(arrangement().Buyed, 0);
    EXPECT_TRUE(Shown("buyButton"));
    Click("BuyNowClose");
    EXPECT_FALSE(Shown("BuyNowPanel"));
    // Closing the early panel keeps the raised price until the panel is filled again, so a
    // plain buy still asks for 157 and is refused as locked anyway.
    Click("buyButton");
    EXPECT_EQ(coins(), 100);
    Leave();
    // Leaving stores the selection even when nothing was bought, here position 0, the floor that
    // was there before.
    EXPECT_EQ(h.store().GetInt(kFloorKey, -1), 0);
    EXPECT_EQ(Shows("livingRoomFloor"), "living-floor-1");
    // Without a purchase the pet does not play the furniture reaction.
    EXPECT_NE(petState(), "9_Namestaj");
}

TEST_F(Arrangement, BrowsingWithoutBuyingShowsTheSelectedVariantAgainOnLeaving) {
    Start(1000, 30);
    // The bought mark and the selection are put straight into the store; the restart makes the
    // home read them. Position 2 is the third television.
    h.store().SetInt("living-tv-3", 1);
    h.store().SetInt(kTvKey, 2);
    Restart();
    ASSERT_EQ(Shows("Tv"), "living-tv-3");
    EnterArrangement();
    Click("TvSpot");
    // The spot click already went from living-tv-3 to living-tv-4, so the arrow leads to
    // living-tv-5.
    Click("NextItemButton");
    EXPECT_EQ(Shows("Tv"), "living-tv-5");
    Leave();
    EXPECT_EQ(Shows("Tv"), "living-tv-3");
    EXPECT_EQ(ModelOf("Tv"), "living-tv-3");
    EXPECT_EQ(h.store().GetInt(kTvKey, -1), 2);
    EXPECT_EQ(coins(), 1000);
}

// Does the same selection twice, first quitting inside the mode and then leaving it properly. Only
// the second survives the restart, and selecting an item already bought costs nothing.
TEST_F(Arrangement, SelectingABoughtVariantIsKeptOnlyOnceTheModeIsLeft) {
    Start(1000, 30);
    h.store().SetInt("living-tv-4", 1);
    Restart();
    EnterArrangement();
    // Three clicks lead from the first television over the second and third to the fourth.
    for (int i = 0; i < 3; ++i)
        Click("TvSpot");
    ASSERT_EQ(Shows("Tv"), "living-tv-4");
    ASSERT_TRUE(Shown("selectButton"));
    Click("selectButton");
    // Quitting before leaving the mode keeps the selection made before.
    Restart();
    EXPECT_EQ(Shows("Tv"), "living-tv-1");
    EnterArrangement();
    for (int i = 0; i < 3; ++i)
        Click("TvSpot");
    Click("selectButton");
    Leave();
    Restart();
    EXPECT_EQ(Shows("Tv"), "living-tv-4");
    EXPECT_EQ(coins(), 1000);
}

// The category has five pictures. From the second, two steps back pass the first and wrap to the
// fifth, and one step forward wraps to the first. Five clicks on the spot then make a full round
// and end where they began.
TEST_F(Arrangement, TheArrowsWrapBothWays) {
    Start(100, 1);
    EnterArrangement();
    Click("PictureSpot");
    ASSERT_EQ(Shows("Picture"), "living-picture-2");
    Click("PreviousItemButton");
    Click("PreviousItemButton");
    EXPECT_EQ(Shows("Picture"), "living-picture-5");
    Click("NextItemButton");
    EXPECT_EQ(Shows("Picture"), "living-picture-1");
    for (int i = 0; i < 5; ++i)
        Click("PictureSpot");
    EXPECT_EQ(Shows("Picture"), "living-picture-1");
}

// Clicks each listed container as often as it has items. A full round must show that many
// different variants and end on the first again, so a repeated or skipped item fails one of the
// two checks.
TEST_F(Arrangement, EveryRoomsContainersCycleThroughTheirCategory) {
    struct RoomCase {
        Rooms room;
        const char* button;
        std::vector<std::string> objects;
    };
    const RoomCase rooms[] = {
        {Rooms::LivingRoom,
         "PlayButton",
         {"livingRoomWall", "livingRoomFloor", "LivingCarpet", "Tv", "Picture", "Decoration"}},
        {Rooms::Kitchen, "EatButton", {"Window", "Table", "Fridge"}},
        {Rooms::WC, "WcButton", {"WCWall", "Toilet", "BathMat", "ShowerCurtain"}},
        {Rooms::BedRoom, "SleepButton", {"WallPictures", "Bed", "Posteljina", "Lamp"}},
    };
    Start(0, 1);
    for (const RoomCase& r : rooms) {
        Click(r.button);
        // The change of room takes time, and the mode must be entered only once the room is shown,
        // since its spots belong to that room.
        h.Seconds(0.5);
        ASSERT_TRUE(Managers::Room()->isShown(r.room)) << r.button;
        EnterArrangement();
        for (const std::string& name : r.objects) {
            SCOPED_TRACE(name);
            InstantiateItems& c = Container(name);
            const std::string first = Shows(name);
            ASSERT_FALSE(first.empty());
            std::set<std::string> seen;
            for (int i = 0; i < c.itemCount(); ++i) {
                Click(name + "Spot");
                seen.insert(Shows(name));
            }
            EXPECT_EQ(static_cast<int>(seen.size()), c.itemCount());
            EXPECT_EQ(Shows(name), first);  // round again
            // The panel's buttons act on the container used last, so the click must have made this
            // one current.
            EXPECT_EQ(arrangement()._lastInstanciateItemsUsed, &c);
        }
        // The mode has to be left before the next room button is clicked, because the main buttons
        // are hidden while it is on.
        Leave();
    }
}

// The bedroom has its own way out: the pet goes to the bed's position, not its usual place, and
// ends in the sleepy state even though a purchase was made. The moon lamp takes 95 of the 500
// coins, leaving 405.
TEST_F(Arrangement, LeavingInTheBedroomAfterAPurchasePutsThePetToBedSleepy) {
    Start(500, 9, Rooms::BedRoom);
    ASSERT_TRUE(Managers::Room()->isInBedRoom());
    EnterArrangement();
    Click("LampSpot");  // the moon lamp: 95 coins from level 8
    Click("buyButton");
    ASSERT_EQ(coins(), 405);
    Leave();
    EXPECT_EQ(h.Find("Character")->transform.GetPosition(),
              Managers::Room()->CharacterBedRoomPostion);
    EXPECT_EQ(petState(), "20_Spava_mu_se");
    EXPECT_EQ(h.store().GetInt("bed-room.lamp.0._selectedItem", -1), 1);
}

TEST_F(Arrangement, ComingBackToTheGameInTheModeKeepsThePetAsideAndTheControlsHidden) {
    Start(100, 1);
    EnterArrangement();
    // Losing and regaining focus stands for switching to another app and back; the frames between
    // let the room react to each change.
    h.engine().SetFocus(false);
    h.Frames(2);
    // Whatever the room did on focus, the mode puts its state back on return.
    h.engine().SetFocus(true);
    h.Frames(2);
    EXPECT_TRUE(arrangement().isActiveArrangment);
    EXPECT_EQ(h.Find("Character")->transform.GetPosition(), Managers::Room()->PausePosition);
    for (const char* hidden : {"ButonsMain", "WarderobeIcon", "Play"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("livingRoomArrangementCanvas"));
}

// Leaves the home scene with the mode still on and the panel filled. Plain values such as the flag
// and the price of 90 stay readable, while the pointers to containers, texts and objects of the
// old scene must be null.
TEST_F(Arrangement, AfterTheHomeIsLeftTheModesKeepTheirFlagsAndNoReferenceIntoIt) {
    Start(500, 3);
    EnterArrangement();
    Click("TvSpot");
    h.engine().LoadSceneNow(SceneNumbers::Gallery);
    h.Frames(2);
    // Fetched after the gallery is loaded, so it refers to what the accessor answers now and not
    // to the manager of the closed home.
    const ArrangementManager& last = arrangement();
    EXPECT_TRUE(last.isActiveArrangment);
    EXPECT_EQ(last._itemPrice, 90);
    EXPECT_EQ(last._lastInstanciateItemsUsed, nullptr);
    EXPECT_EQ(last.itemTitle, nullptr);
    EXPECT_EQ(last.Global, nullptr);
    EXPECT_EQ(wardrobe()._eyesList, nullptr);
    // The back key's way out does nothing once the home is gone.
    closewarderobeandarangmant::LeaveModes();
    EXPECT_TRUE(last.isActiveArrangment);
}

// The model is taken away while the catalogue still lists the item. The container goes on counting
// the third television as shown but draws the first one's model, so selection and price stay those
// of the listed item.
TEST_F(Arrangement, AVariantWithoutADrawingShowsTheFirstOneAndSaysSoOnce) {
    Start(100, 1);
    eng::Resources::UnregisterPrefab("Prefabs/living-room/tv/living-tv-3");
    EnterArrangement();
    // Cleared so that the count at the end covers only the browsing below.
    h.log().Clear();
    Click("TvSpot");
    Click("TvSpot");
    EXPECT_EQ(Shows("Tv"), "living-tv-3");
    EXPECT_EQ(ModelOf("Tv"), "living-tv-1");
    // Browsing on must not report the same path again; the log would otherwise grow with the
    // clicks.
    for (int i = 0; i < 5; ++i)
        Click("TvSpot");
    EXPECT_EQ(h.log().Count("No model at Prefabs/living-room/tv/living-tv-3"), 1);
}

}  // namespace
