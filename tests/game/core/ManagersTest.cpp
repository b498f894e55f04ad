// The registry fills its accessors, starts the ten managers in their fixed order before any
// per-frame step, and waits until every one reports started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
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
#include "game/needs/PlayerManager.h"

namespace {

// Shared log of the recording managers and the frame probe; its order is what the tests compare.
// It sits at file scope, outliving each scene and each test, and so has to be cleared in SetUp.
std::vector<std::string> g_events;
// A positive value makes BuildRegistry use SlowPlayer, so it must be set before the scene is
// loaded.
int g_playerReadyAtFrame = 0;  // 0: ready inside Startup

// Stand-ins that record their start and report started, so the registry alone is under test.
template <class Base>
class Recording : public Base {
  public:
    explicit Recording(std::string name) : name_(std::move(name)) {}
    void Startup() override {
        g_events.push_back("Startup " + name_);
        // The base is a template parameter, so setStatus is found only when called through this.
        this->setStatus(ManagerStatus::Started);
    }

  private:
    std::string name_;
};

// Its Startup only records the call and leaves the status alone. Update reports started once the
// frame count reaches g_playerReadyAtFrame, which keeps the registry waiting for one manager out
// of ten.
class SlowPlayer : public PlayerManager {
  public:
    void Startup() override { g_events.push_back("Startup Player"); }
    void Update() override {
        if (time().frameCount >= g_playerReadyAtFrame) setStatus(ManagerStatus::Started);
    }
};

// Marks where the first per-frame step falls among the Startup entries. It logs just once per
// instance, so running more frames adds nothing to the list.
class FrameProbe : public eng::Component<FrameProbe> {
  public:
    void Update() override {
        if (!seen_) g_events.push_back("first Update");
        seen_ = true;
    }

  private:
    bool seen_ = false;
};

void BuildRegistry(eng::Scene& scene) {
    eng::GameObject& o = scene.CreateObject("Managers");
    o.AddComponent<FrameProbe>();
    // Added in an order unlike the start list, to show the list decides.
    o.AddComponent<Recording<WardrobeMenager>>("Wardrobe");
    o.AddComponent<Recording<ArrangementManager>>("Arrangement");
    o.AddComponent<Recording<DatabaseManager>>("Database");
    if (g_playerReadyAtFrame > 0)
        o.AddComponent<SlowPlayer>();
    else
        o.AddComponent<Recording<PlayerManager>>("Player");
    o.AddComponent<Recording<CoinManager>>("Coin");
    o.AddComponent<Recording<LevelManager>>("Level");
    o.AddComponent<Recording<InventoryManager>>("Inventory");
    o.AddComponent<Recording<PrefsManager>>("Prefs");
    o.AddComponent<Recording<RoomManager>>("Room");
    o.AddComponent<Recording<FoodShelfManager>>("FoodShelf");
    // Added last, when the ten managers it looks for are already on the object.
    o.AddComponent<Managers>();
}

class ManagersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both globals keep their values between tests; a ready frame left at 5 would give the
        // next test the slow player.
        g_events.clear();
        g_playerReadyAtFrame = 0;
        h.engine().scenes().Register(1, &BuildRegistry);
    }
    Managers* registry() { return h.Get<Managers>("Managers"); }
    eng::testing::Harness h;
};

// Comparing the whole list checks three things at once: the order, that no manager starts twice
// during the three frames, and that "first Update" comes after the last Startup.
TEST_F(ManagersTest, StartsEveryManagerOnceInListOrderBeforeAnyFrameStep) {
    h.engine().LoadSceneNow(1);
    h.Frames(3);
    const std::vector<std::string> expected = {
        "Startup Prefs",       "Startup Player",    "Startup Database", "Startup Coin",
        "Startup Level",       "Startup Inventory", "Startup Room",     "Startup FoodShelf",
        "Startup Arrangement", "Startup Wardrobe",  "first Update"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(ManagersTest, AccessorsPointAtTheManagersOfTheRegistryObject) {
    h.engine().LoadSceneNow(1);
    eng::GameObject* o = h.Find("Managers");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Managers::Database(), o->GetComponent<DatabaseManager>());
    EXPECT_EQ(Managers::Player(), o->GetComponent<PlayerManager>());
    EXPECT_EQ(Managers::Coin(), o->GetComponent<CoinManager>());
    EXPECT_EQ(Managers::Level(), o->GetComponent<LevelManager>());
    EXPECT_EQ(Managers::Inventory(), o->GetComponent<InventoryManager>());
    EXPECT_EQ(Managers::Prefs(), o->GetComponent<PrefsManager>());
    EXPECT_EQ(Managers::Room(), o->GetComponent<RoomManager>());
    EXPECT_EQ(Managers::FoodShelf(), o->GetComponent<FoodShelfManager>());
    EXPECT_EQ(Managers::Arrangement(), o->GetComponent<ArrangementManager>());
    EXPECT_EQ(Managers::Wardrobe(), o->GetComponent<WardrobeMenager>());
    EXPECT_EQ(registry()->startSequence().size(), 10u);
}

TEST_F(ManagersTest, LocksTheScreenToPortrait) {
    // The orientation is global state, so it is first turned to landscape; otherwise portrait
    // might simply be what was there before.
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    h.engine().LoadSceneNow(1);
    EXPECT_EQ(eng::Screen::orientation(), eng::ScreenOrientation::Portrait);
    EXPECT_EQ(eng::Screen::width(), eng::Screen::kDefaultWidth);
}

// With ten managers started at once, the pass in frame 1 counts them and the sequence ends one
// frame later, in frame 2.
TEST_F(ManagersTest, SequenceEndsTwoFramesAfterTheRegistryWasCreated) {
    h.engine().LoadSceneNow(1);
    h.Frames(1);
    EXPECT_FALSE(registry()->allStarted());
    h.Frames(1);
    EXPECT_TRUE(registry()->allStarted());
}

// The same rule with a late manager: the player reports in frame 5, that frame's pass counts ten,
// and allStarted() turns true only in frame 6.
TEST_F(ManagersTest, AManagerStartedLaterIsCountedInThePassAfterIt) {
    g_playerReadyAtFrame = 5;
    h.engine().LoadSceneNow(1);
    h.Frames(5);  // the player reports started in frame 5's Update; the count runs after it
    EXPECT_EQ(Managers::Player()->status(), ManagerStatus::Started);
    EXPECT_FALSE(registry()->allStarted());
    h.Frames(1);  // the pass that counted ten waits one more frame before it ends
    EXPECT_TRUE(registry()->allStarted());
}

TEST_F(ManagersTest, EnteringTheSceneAgainRepeatsTheWholeStartUp) {
    h.engine().LoadSceneNow(1);
    h.Frames(2);
    PlayerManager* first = Managers::Player();
    // Drops the entries of the first visit, so what follows counts the second start-up alone.
    g_events.clear();
    h.engine().scenes().LoadScene(1);
    // The requested load takes effect at the end of this frame. The ten Startup calls of the new
    // scene are logged, but its probe has had no Update yet and the old probe has already logged,
    // so the size is exactly ten.
    h.Frames(1);
    EXPECT_NE(Managers::Player(), nullptr);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Startup Player"), 1);
    EXPECT_EQ(g_events.size(), 10u);
    (void)first;
}

}  // namespace
