// Each room switch: which room objects show, where the pet stands and how large, which touch
// areas, highlights and room buttons are live, and the room saved for the next start.
#include "tests/game/home/HomeFixture.h"

#include <glm/gtc/epsilon.hpp>

#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/interaction/PlayGuitar.h"
#include "game/talking/MikControl.h"

namespace home_test {
namespace {

// True when each component differs by less than 0.0001, an absolute tolerance that does not grow
// with the values.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// Counts the scene's objects with the tag, hidden ones included; the foam and sleep tests rely on
// that.
int Tagged(const eng::Scene& scene, const char* tag) {
    int n = 0;
    for (eng::GameObject* o : scene.Objects())
        n += o->CompareTag(tag);
    return n;
}

// Counts the physics steps of the frames it lives through.
class StepCounter : public eng::Component<StepCounter> {
  public:
    // A frame need not hold exactly one physics step, so the foam test compares against this count
    // and not against frames.
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// One switch with the state expected right after it. The bool arrays are matched by index to the
// name arrays in the RoomSwitch test, so a change of order must be made in both places.
struct SwitchCase {
    const char* name;
    // Run first, to leave the game in a room from which the tested switch is not refused.
    void (RoomManager::*from)();
    void (RoomManager::*go)();
    Rooms room;
    // livingRoom, Kitchen, WC, WcCamera, BedRoom, Supermarket
    bool rooms[6];
    // A pointer to member, so the expected spot is read from the live manager and follows any
    // change to its values.
    glm::vec3 RoomManager::*position;
    glm::vec3 RoomManager::*scale;  // null: unchanged
    // PlayButton, EatButton, WcButton, SleepButton interactable
    bool buttons[4];
    // The one highlight expected to show; the test requires the other three to be hidden.
    const char* highlight;
    // playCollider, headCollider, footCollider, eatCollider
    bool areas[4];
};

// The living room row starts from the bedroom because the game opens in the living room, where its
// switch would be refused. In the first four rows the only dead button is that of the room shown.
const SwitchCase kSwitches[] = {
    {"LivingRoom",
     &RoomManager::goToBedRoom,
     &RoomManager::goToLivingRoom,
     Rooms::LivingRoom,
     {true, false, false, false, false, false},
     &RoomManager::CharacterLivingRoomPostion,
     &RoomManager::NormalScale,
     {false, true, true, true},
     "playHighLight",
     {true, true, true, false}},
    {"Kitchen",
     &RoomManager::goToLivingRoom,
     &RoomManager::goToKitchen,
     Rooms::Kitchen,
     {false, true, false, false, false, false},
     &RoomManager::CharacterKitchenPostion,
     &RoomManager::KitchenScale,
     {true, false, true, true},
     "eatHighLight",
     {true, true, true, true}},
    {"WC",
     &RoomManager::goToLivingRoom,
     &RoomManager::goToWC,
     Rooms::WC,
     {false, false, true, true, false, false},
     &RoomManager::CharacterWCPostion,
     &RoomManager::WcScale,
     {true, true, false, true},
     "wcHighLight",
     {true, true, true, false}},
    {"BedRoom",
     &RoomManager::goToLivingRoom,
     &RoomManager::goToBedRoom,
     Rooms::BedRoom,
     {false, false, false, false, true, false},
     &RoomManager::CharacterBedRoomPostion,
     &RoomManager::BadScale,
     {true, true, true, false},
     "sleepHighLight",
     {false, true, false, false}},
    // Shown over the kitchen; the buttons, highlights and touch areas stay as they were.
    {"Supermarket",
     &RoomManager::goToLivingRoom,
     &RoomManager::goToSupermarket,
     Rooms::Supermarket,
     {false, true, false, false, false, true},
     &RoomManager::CharacterSuperMarketPosition,
     nullptr,
     {false, true, true, true},
     "playHighLight",
     {true, true, true, false}},
};

class RoomSwitch : public HomeFixture, public ::testing::WithParamInterface<SwitchCase> {};

// Runs one row of the table: start, go to the row's first room, note what is needed for
// comparison, switch, then check everything without letting a frame pass. The switch must
// therefore do all of this at once, not in a later update.
TEST_P(RoomSwitch, ShowsItsRoomPlacesThePetAndSavesTheRoom) {
    const SwitchCase& c = GetParam();
    StartHome();
    (room().*c.from)();
    // Taken after the first switch, since that one may set a scale of its own. The supermarket
    // row, which has a null scale, must leave this value alone.
    const glm::vec3 scaleBefore = h.Find("Character")->transform.localScale;
    const int flushesBefore = h.store().flushCount();

    (room().*c.go)();

    // Same order as the rooms array of SwitchCase. The bathroom takes two entries, the room and
    // its camera.
    const char* roomNames[] = {"livingRoom", "Kitchen", "WC", "WcCamera", "BedRoom", "Supermarket"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Shown(roomNames[i]), c.rooms[i]) << roomNames[i];
    EXPECT_TRUE(Near(petPosition(), room().*c.position));
    EXPECT_TRUE(
        Near(h.Find("Character")->transform.localScale, c.scale ? room().*c.scale : scaleBefore));
    const char* buttons[] = {"PlayButton", "EatButton", "WcButton", "SleepButton"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Interactable(buttons[i]), c.buttons[i]) << buttons[i];
    // Compared as a std::string, because comparing two char pointers would test addresses instead
    // of text.
    for (const char* mark : {"playHighLight", "eatHighLight", "wcHighLight", "sleepHighLight"})
        EXPECT_EQ(Shown(mark), std::string(mark) == c.highlight) << mark;
    const char* areas[] = {"playCollider", "headCollider", "footCollider", "eatCollider"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Shown(areas[i]), c.areas[i]) << areas[i];

    EXPECT_EQ(room().lastLoadedRoom, c.room);
    EXPECT_EQ(room().isInBedRoom(), c.room == Rooms::BedRoom);
    // The default of -1 matches no room number, so a missing key fails here.
    EXPECT_EQ(h.store().GetInt(PrefsKeys::lastLoadedRoom, -1), static_cast<int>(c.room));
    // The save must reach the store's flush within the switch itself, with nothing left pending,
    // so a game that ends right afterwards still has the room.
    EXPECT_GT(h.store().flushCount(), flushesBefore);
    EXPECT_EQ(h.store().pendingCount(), 0u);
    // What the meters ask: is a room shown?
    EXPECT_EQ(room().isShown(Rooms::LivingRoom), c.rooms[0]);
    // True in the supermarket row too, since the kitchen stays shown beneath it; more than one
    // room can count as shown.
    EXPECT_EQ(room().isShown(Rooms::Kitchen), c.rooms[1]);
    EXPECT_EQ(room().isShown(Rooms::WC), c.rooms[2]);
    // Index 4, because index 3 is the bathroom camera, which is not a room.
    EXPECT_EQ(room().isShown(Rooms::BedRoom), c.rooms[4]);
    EXPECT_EQ(room().isShown(Rooms::Supermarket), c.rooms[5]);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomSwitch, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeFixture, TheRoomButtonsCallTheSwitchesAndTheCurrentRoomsButtonDoesNothing) {
    StartHome();
    h.Get<eng::Button>("EatButton")->Click();
    EXPECT_TRUE(Shown("Kitchen"));
    h.Get<eng::Button>("SleepButton")->Click();
    EXPECT_TRUE(Shown("BedRoom"));
    h.Get<eng::Button>("WcButton")->Click();
    EXPECT_TRUE(Shown("WC"));
    h.Get<eng::Button>("PlayButton")->Click();
    EXPECT_TRUE(Shown("livingRoom"));

    // Moved by hand, so that any placing of the pet by the next click would show.
    h.Find("Character")->transform.SetPosition({9, 9, 9});
    h.Get<eng::Button>("PlayButton")->Click();  // not interactable in the living room
    EXPECT_TRUE(Near(petPosition(), {9, 9, 9}));
}

TEST_F(HomeFixture, EverySwitchStopsTheVoiceRepeat) {
    StartHome();
    // A baseline, so resets made during start-up do not count. The five switches below, the
    // supermarket's included, must add exactly one each.
    const int before = h.Get<MikControl>("MikrofonPonavljac")->resets();
    room().goToKitchen();
    room().goToWC();
    room().goToBedRoom();
    room().goToSupermarket();
    room().goToLivingRoom();
    EXPECT_EQ(h.Get<MikControl>("MikrofonPonavljac")->resets(), before + 5);
}

TEST_F(HomeFixture, WhileTheGuitarPlaysASwitchRunsOnlyItsPrologue) {
    StartHome();
    AllowInterstitials();
    // A class-level flag that outlives the scene; FlagFor restores it when the test ends, so later
    // tests in the process do not start with the guitar open.
    FlagFor guitar(PlayGuitar::isOpen);
    h.Find("Character")->transform.SetPosition({9, 9, 9});
    ClearCalls();

    room().goToKitchen();

    EXPECT_TRUE(Shown("livingRoom"));
    EXPECT_FALSE(Shown("Kitchen"));
    EXPECT_TRUE(Near(petPosition(), {9, 9, 9}));
    // The saved-room field must not move either, or the next start would open a room that was
    // never shown.
    EXPECT_EQ(room().lastLoadedRoom, Rooms::LivingRoom);
    // The prologue still ran: interstitial, icons, banner, scale.
    EXPECT_EQ(Calls("Zazaved_Reklame", "Kuhinja"), 1);
    EXPECT_FALSE(Shown("MarketingIcon"));
    EXPECT_FALSE(Shown("Settings"));
    EXPECT_EQ(Calls("ShowBanner", ""), 1);
    // The scale belongs to the prologue and the position does not, so the pet has the kitchen's
    // size while still standing at 9, 9, 9.
    EXPECT_TRUE(Near(h.Find("Character")->transform.localScale, room().KitchenScale));
}

TEST_F(HomeFixture, TheBedroomAskedForWhileShownDoesNothingAfterItsPrologue) {
    StartHome();
    room().goToBedRoom();
    h.Find("Character")->transform.SetPosition({9, 9, 9});
    // The second request finds the bedroom already shown and must leave the pet where it was put.
    room().goToBedRoom();
    EXPECT_TRUE(Near(petPosition(), {9, 9, 9}));
    EXPECT_TRUE(Shown("BedRoom"));
}

TEST_F(HomeFixture, TheKitchenAskedForDuringAToiletVisitMovesThePetButKeepsTheRooms) {
    StartHome();
    // Set before entering, since the value on entry decides whether a visit begins: 20 starts one
    // here. The assert below stops the test if it did not.
    toilet().value = 20.0f;
    room().goToWC();
    ASSERT_TRUE(toilet().numberTwo);

    room().goToKitchen();

    // Unlike the guitar, a visit does not hold back the pet's placing. Only the rooms and the
    // remembered room stay as they were.
    EXPECT_TRUE(Near(petPosition(), room().CharacterKitchenPostion));
    EXPECT_TRUE(Shown("WC"));
    EXPECT_FALSE(Shown("Kitchen"));
    EXPECT_EQ(room().lastLoadedRoom, Rooms::WC);
}

TEST_F(HomeFixture, LeavingTheSupermarketForTheKitchenEmptiesTheCartAndOnlyThen) {
    StartHome();
    FoodShelfManager& shelf = *Managers::FoodShelf();
    InventoryManager& inventory = *Managers::Inventory();

    room().goToKitchen();  // from the living room
    EXPECT_EQ(shelf.cartsEmptied(), 0);
    // The shelf is rebuilt on each entry to the kitchen, while the cart is emptied only on coming
    // from the supermarket. So the counts go from 0 and 1 here to 1 and 2 below.
    EXPECT_EQ(inventory.shelfRebuilds(), 1);

    room().goToSupermarket();
    room().goToKitchen();
    EXPECT_EQ(shelf.cartsEmptied(), 1);
    EXPECT_EQ(inventory.shelfRebuilds(), 2);
}

TEST_F(HomeFixture, LeavingTheBathroomMeltsTheFoamOneBubbleAPhysicsStep) {
    StartHome();
    room().goToWC();
    // Four bubbles are more than one frame's steps are expected to melt, which lets the test see
    // the foam partly gone.
    for (int i = 0; i < 4; ++i)
        h.scene().CreateObject("Bubble", h.Find("SoapClones")).tag = "sope-sphere";
    h.Frames(2);
    EXPECT_TRUE(Shown("SoapClones"));  // kept while the bathroom is shown
    EXPECT_EQ(Tagged(h.scene(), "sope-sphere"), 4);

    room().goToLivingRoom();
    // Added after the switch, so it counts only steps in which the foam can melt.
    auto& counter = h.scene().CreateObject("Counter").AddComponent<StepCounter>();
    h.Frames(1);
    // With no step the comparison below would hold without any melting. With one step, 4 - 1 = 3
    // bubbles must remain.
    ASSERT_GT(counter.steps, 0);
    // The parent is hidden at once, yet its bubbles are still removed one by one, so the melting
    // cannot depend on the parent being active.
    EXPECT_FALSE(Shown("SoapClones"));
    EXPECT_EQ(Tagged(h.scene(), "sope-sphere"), 4 - counter.steps);
    h.Frames(5);
    EXPECT_EQ(Tagged(h.scene(), "sope-sphere"), 0);
}

TEST_F(HomeFixture, TheShowerHeadShowsAMomentAfterEnteringTheBathroomOnlyWhenThereIsFoam) {
    StartHome();
    room().goToWC();
    // Longer than the 0.32 s wait, so the check has run and found no foam.
    h.Seconds(0.4);
    EXPECT_FALSE(Shown("Tus"));

    room().goToLivingRoom();
    // Created after leaving, and the bathroom is entered again before a frame runs, so no physics
    // step can melt the bubble first.
    h.scene().CreateObject("Bubble", h.Find("SoapClones")).tag = "sope-sphere";
    room().goToWC();
    h.Frames(1);
    EXPECT_FALSE(Shown("Tus"));  // not yet: the check waits 0.32 s
    h.Seconds(0.35);
    EXPECT_TRUE(Shown("Tus"));
}

TEST_F(HomeFixture, ASwitchEndsTheSleepEffect) {
    StartHome();
    // Letters of a sleeping pet, one of them hidden.
    eng::GameObject& bedroom = *h.Find("BedRoom");
    // Hidden, because its parent, the bedroom, is not shown yet; the other letter sits in the
    // visible living room. The switch must remove both, so a search of active objects alone would
    // not do.
    h.scene().CreateObject("Z1", &bedroom).tag = "ZZZ";
    h.scene().CreateObject("Z2", h.Find("livingRoom")).tag = "ZZZ";
    ASSERT_EQ(Tagged(h.scene(), "ZZZ"), 2);
    room().goToBedRoom();
    h.Frames(1);
    EXPECT_EQ(Tagged(h.scene(), "ZZZ"), 0);
}

}  // namespace
}  // namespace home_test
