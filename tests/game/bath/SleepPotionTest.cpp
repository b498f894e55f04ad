// The sleep potion panel in the real home scene: for a video it fills the meter whatever the
// video does; for coins it needs 70 of them.
#include "engine/ui/Text.h"
#include "game/economy/CoinManager.h"
#include "game/needs/NapitakSpavanje.h"
#include "game/needs/SleepManager.h"
#include "tests/game/bath/BathHome.h"

namespace bath_test {
namespace {

class SleepPotion : public BathHome {
  protected:
    void SetUp() override {
        StartIn(Rooms::BedRoom);
        sleep().value = 30.0f;
        ClearCalls();
    }
    SleepManager& sleep() { return *Managers::Player()->sleep; }
    CoinManager& coins() { return *Managers::Coin(); }
    void Click(const std::string& button) {
        h.Get<eng::Button>(button)->Click();
        h.Frames(1);
    }
    void Open() {
        h.Find("NapitakPare")->SetActive(true);  // offered, as the advert controller does
        Click("NapitakPare");
        ASSERT_TRUE(Shown("Napitak1"));
        ASSERT_FALSE(Shown("HudCanvas"));
        ASSERT_TRUE(room().OpenPause);
    }
};

TEST_F(SleepPotion, WithSixtyNineCoinsTheCoinPotionOnlyBringsBackTheDisplay) {
    coins().value = 69;
    Open();
    Click("NapitakKupi");
    EXPECT_TRUE(Shown("HudCanvas"));
    EXPECT_FLOAT_EQ(sleep().value, 30.0f);
    EXPECT_EQ(coins().value, 69);
    EXPECT_TRUE(Shown("Napitak1"));
}

TEST_F(SleepPotion, WithSeventyItFillsTheMeterAndCostsSeventy) {
    coins().value = 70;
    Open();
    Click("NapitakKupi");
    EXPECT_FLOAT_EQ(sleep().value, 100.0f);
    EXPECT_EQ(h.Get<eng::Text>("SleepPercentageText")->text, "100 %");
    EXPECT_EQ(coins().value, 0);
    EXPECT_EQ(h.store().GetInt("coins", -1), 0);
    EXPECT_FLOAT_EQ(h.store().GetFloat("sleepValue", -1.0f), 100.0f);
    // "No" closes the panel and goes to the living room.
    Click("NapitakNe");
    EXPECT_FALSE(Shown("Napitak1"));
    EXPECT_FALSE(room().OpenPause);
    EXPECT_TRUE(room().isShown(Rooms::LivingRoom));
}

TEST_F(SleepPotion, TheVideoPotionFillsTheMeterWhateverTheVideoDoes) {
    coins().value = 10;
    Open();
    Click("NapitakVideo");
    EXPECT_FLOAT_EQ(sleep().value, 100.0f);
    EXPECT_EQ(CallsOf("ShowRewardVide0"), 1);
    EXPECT_EQ(coins().value, 10);  // the scripted host never reports the video watched
    EXPECT_FALSE(Shown("Napitak1"));
    EXPECT_TRUE(Shown("HudCanvas"));
    EXPECT_FALSE(room().OpenPause);
    EXPECT_TRUE(room().isShown(Rooms::LivingRoom));
    h.Seconds(1.0);
    EXPECT_GE(sleep().value, 99.0f);
}

}  // namespace
}  // namespace bath_test
