// The pet's mouth: a hungry pet eats what it is given (the food's restore value starts the
// hunger meter's rise), a full one refuses and the food glides back; potions fill their meters
// at once; drinks are taken while the pet is not fully rested; pressing the mouth makes the pet
// angry, at most once in 4 seconds.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "FeedingHome.h"
#include "game/core/PrefsKeys.h"
#include "game/economy/FoodUnit.h"

namespace {

using feeding_test::FeedingHome;
using feeding_test::kSlotPosition;

constexpr const char* kApple = "food-fruits-1-Apple";  // restores 8

class EatFoodTest : public ::testing::Test {
  protected:
    void Build(float level = 50.0f) {
        home.Build(level);
        h.Frames(1);
    }

    eng::testing::Harness h;
    FeedingHome home{h};
};

bool Shown(const DragFood& d) {
    return d.gameObject().GetComponent<eng::Renderer>()->visible();
}

TEST_F(EatFoodTest, AHungryPetEatsTheFoodAndItsRestoreValueFeedsTheHungerMeter) {
    Build(50.0f);
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.DragToMouth(apple);

    EXPECT_FALSE(Shown(apple));
    EXPECT_EQ(home.PetState(), "23_Zvace_proguta");
    EXPECT_EQ(home.eat->_eatFoodID, kApple);
    EXPECT_FLOAT_EQ(home.hunger->incValue, 8.0f);
    EXPECT_TRUE(home.hunger->incValueCoroutineIsRunning);

    // Let go: the eaten unit's slot jumps home at once and the pet goes on chewing.
    home.Release();
    EXPECT_EQ(apple.transform().GetPosition(), kSlotPosition);
    EXPECT_TRUE(home.pet->GetBool("toIdle"));
    EXPECT_FALSE(home.mouth->activeSelf());
    EXPECT_EQ(home.PetState(), "23_Zvace_proguta");

    // 8 + 1 points, each an experience point; the fall's first point is still to come.
    h.Seconds(1.5);
    EXPECT_FLOAT_EQ(home.hunger->value, 50.0f + 9.0f);
    EXPECT_FLOAT_EQ(h.store().GetFloat(PrefsKeys::xp), 9.0f);
}

TEST_F(EatFoodTest, AnEatenUnitBroughtBackToTheMouthFeedsNoMore) {
    Build(50.0f);
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.DragToMouth(apple);
    ASSERT_FALSE(Shown(apple));
    home.DragTo(home.ScreenOf({-1.0f, 2.0f, 0.0f}));
    home.DragTo(home.ScreenOf(home.mouth->transform.GetPosition()));
    h.Frames(4);
    EXPECT_FLOAT_EQ(home.hunger->incValue, 8.0f);
}

TEST_F(EatFoodTest, AFullPetRefusesAndTheFoodGlidesBack) {
    Build(100.0f);
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.DragToMouth(apple);
    EXPECT_TRUE(Shown(apple));
    EXPECT_EQ(home.PetState(), "8_Kad_je_sit");
    EXPECT_FALSE(home.hunger->incValueCoroutineIsRunning);

    const glm::vec3 from = apple.transform().GetPosition();
    home.Release();
    h.Seconds(glm::distance(from, kSlotPosition) / 1.3 + 0.1);
    EXPECT_EQ(apple.transform().GetPosition(), kSlotPosition);
    EXPECT_FLOAT_EQ(home.hunger->value, 100.0f);
}

TEST_F(EatFoodTest, AFoodInNoCatalogueListIsNeverEaten) {
    Build(50.0f);
    DragFood& rock = home.AddSlot("food-rocks-1-Pebble");
    h.Frames(1);
    home.DragToMouth(rock);
    EXPECT_TRUE(Shown(rock));
    EXPECT_EQ(home.PetState(), "10_2_zvace 1");
    EXPECT_FALSE(home.hunger->incValueCoroutineIsRunning);
}

TEST_F(EatFoodTest, AFoodWithoutAPictureIsKnownByWhatItsSlotHolds) {
    Build(50.0f);
    DragFood& apple = home.AddSlot(kApple);
    apple.gameObject().GetComponent<eng::Renderer>()->material().mainTexture = nullptr;
    apple.gameObject().AddComponent<FoodUnit>().foodId = kApple;
    h.Frames(1);
    home.DragToMouth(apple);
    EXPECT_FALSE(Shown(apple));
    EXPECT_FLOAT_EQ(home.hunger->incValue, 8.0f);
}

TEST_F(EatFoodTest, OnlyFoodTaggedAsFoodIsTaken) {
    Build(50.0f);
    DragFood& apple = home.AddSlot(kApple);
    apple.gameObject().tag = "Untagged";
    h.Frames(1);
    home.DragToMouth(apple);
    EXPECT_TRUE(Shown(apple));
    EXPECT_TRUE(home.eat->_eatFoodID.empty());
}

// Potions and drinks, given with the meters at the levels of the case.
struct SpecialCase {
    const char* id;
    float hunger, sleep, toilet, happy;
    bool eaten;
    const char* state;  // the pet's state right after the touch
    float hungerAfter, sleepAfter, toiletAfter, happyAfter;
    float rise;  // the bound of the hunger meter's rise it started (0: none)
};

TEST(EatFoodSpecials, PotionsFillTheirMetersAndDrinksNeedAPetThatIsNotFullyRested) {
    const SpecialCase cases[] = {
        {"food-potions-4-Sleep-Potion", 50, 100, 50, 50, false, "10_2_zvace 1", 50, 100, 50, 50, 0},
        {"food-potions-4-Sleep-Potion", 50, 40, 50, 50, true, "23_Zvace_proguta", 50, 100, 50, 50,
         0},
        // A potion is never an ordinary food: a full pet does not even refuse it.
        {"food-potions-3-Max-Potion", 100, 100, 100, 100, false, "10_2_zvace 1", 100, 100, 100, 100,
         0},
        {"food-potions-3-Max-Potion", 100, 100, 30, 100, true, "23_Zvace_proguta", 100, 100, 100,
         100, 0},
        {"food-potions-3-Max-Potion", 10, 20, 30, 40, true, "23_Zvace_proguta", 100, 100, 100, 100,
         0},
        {"food-potions-1-Energy-Potion", 50, 50, 50, 20, true, "23_Zvace_proguta", 50, 50, 50, 100,
         0},
        {"food-potions-1-Energy-Potion", 50, 50, 50, 100, false, "10_2_zvace 1", 50, 50, 50, 100,
         0},
        {"food-potions-2-Hungry-Potion", 30, 50, 50, 50, true, "23_Zvace_proguta", 100, 50, 50, 50,
         0},
        // Drinks also feed the hunger meter while the pet is hungry...
        {"food-drinks-3-Milk", 50, 100, 50, 50, true, "23_Zvace_proguta", 50, 100, 50, 50, 8},
        // ...and are taken by a full pet that is not fully rested.
        {"food-drinks-1-Coffee", 100, 50, 50, 50, true, "23_Zvace_proguta", 100, 50, 50, 50, 0},
        {"food-drinks-1-Coffee", 100, 100, 50, 50, false, "8_Kad_je_sit", 100, 100, 50, 50, 0},
        {"food-drinks-2-Ice-Tea", 100, 99, 50, 50, true, "23_Zvace_proguta", 100, 99, 50, 50, 0},
        {"food-drinks-4-Milkshake", 100, 60, 50, 50, true, "23_Zvace_proguta", 100, 60, 50, 50, 0},
        {"food-drinks-5-Orange-Juice", 100, 60, 50, 50, true, "23_Zvace_proguta", 100, 60, 50, 50,
         0},
        {"food-drinks-6-Orangeade", 100, 60, 50, 50, true, "23_Zvace_proguta", 100, 60, 50, 50, 0},
        {"food-potions-7-Strawberry-Juice", 100, 60, 50, 50, true, "23_Zvace_proguta", 100, 60, 50,
         50, 0},
        {"food-potions-7-Strawberry-Juice", 40, 100, 50, 50, true, "23_Zvace_proguta", 40, 100, 50,
         50, 10},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " hunger " << c.hunger << " sleep " << c.sleep
                                        << " toilet " << c.toilet << " happy " << c.happy);
        eng::testing::Harness h;
        FeedingHome home{h};
        home.Build();
        DragFood& food = home.AddSlot(c.id);
        h.Frames(1);  // the happiness meter takes its first point when it starts
        home.hunger->value = c.hunger;
        home.sleep->value = c.sleep;
        home.toilet->value = c.toilet;
        home.play->value = c.happy;
        home.DragToMouth(food);

        EXPECT_EQ(!Shown(food), c.eaten);
        EXPECT_EQ(home.PetState(), c.state);
        EXPECT_FLOAT_EQ(home.sleep->value, c.sleepAfter);
        EXPECT_FLOAT_EQ(home.toilet->value, c.toiletAfter);
        EXPECT_FLOAT_EQ(home.play->value, c.happyAfter);
        if (c.rise > 0) {
            EXPECT_FLOAT_EQ(home.hunger->incValue, c.rise);
            EXPECT_TRUE(home.hunger->incValueCoroutineIsRunning);
        } else {
            EXPECT_FLOAT_EQ(home.hunger->value, c.hungerAfter);
            EXPECT_FALSE(home.hunger->incValueCoroutineIsRunning);
            // Potions set meters straight: no experience.
            EXPECT_FLOAT_EQ(h.store().GetFloat(PrefsKeys::xp), 0.0f);
        }
    }
}

TEST_F(EatFoodTest, FilledMetersShowTheirNewValue) {
    Build(30.0f);
    DragFood& potion = home.AddSlot("food-potions-3-Max-Potion");
    h.Frames(1);
    home.DragToMouth(potion);
    for (NeedMeter* m : home.Meters()) {
        SCOPED_TRACE(m->TypeName());
        EXPECT_FLOAT_EQ(m->slid->value(), 100.0f);
        EXPECT_EQ(m->percentageText->text, "100 %");
    }
}

TEST_F(EatFoodTest, CoffeeSavesThePlayerState) {
    Build(100.0f);
    home.sleep->value = 50.0f;
    DragFood& coffee = home.AddSlot("food-drinks-1-Coffee");
    h.Frames(1);
    const int flushes = h.store().flushCount();
    home.DragToMouth(coffee);
    EXPECT_FLOAT_EQ(h.store().GetFloat(PrefsKeys::sleepValue, -1.0f), 50.0f);
    EXPECT_FLOAT_EQ(h.store().GetFloat(PrefsKeys::eatValue, -1.0f), 100.0f);
    EXPECT_GT(h.store().flushCount(), flushes);
}

TEST_F(EatFoodTest, StrawberryJuiceFlushesTheStoreAndTheMealIsSaved) {
    Build(100.0f);
    home.sleep->value = 50.0f;
    DragFood& juice = home.AddSlot("food-potions-7-Strawberry-Juice");
    h.Frames(1);
    const int flushes = h.store().flushCount();
    home.DragToMouth(juice);
    EXPECT_FALSE(Shown(juice));
    EXPECT_GE(h.store().flushCount(), flushes + 1);
    // Like every meal, with the player state.
    EXPECT_FLOAT_EQ(h.store().GetFloat(PrefsKeys::sleepValue, -1.0f), 50.0f);
    EXPECT_EQ(h.store().pendingCount(), 0u);
}

TEST_F(EatFoodTest, MilkshakeRefreshesTheSleepMeter) {
    Build(100.0f);
    home.sleep->value = 70.0f;
    home.sleep->slid->SetValue(0.0f);
    home.sleep->percentageText->text = "";
    DragFood& shake = home.AddSlot("food-drinks-4-Milkshake");
    h.Frames(1);
    home.DragToMouth(shake);
    EXPECT_FLOAT_EQ(home.sleep->slid->value(), 70.0f);
    EXPECT_EQ(home.sleep->percentageText->text, "70 %");
}

// --- the angry reaction ---------------------------------------------------------------------

class AngryMouthTest : public EatFoodTest {
  protected:
    void SetUp() override {
        Build();
        home.mouth->SetActive(true);
        h.Frames(1);
    }
    // A tap on the mouth; true when the pet got angry.
    bool Tap() {
        home.pet->Play("1_Idle");
        home.Press(*home.mouth);
        const bool angry = home.PetState() == "16_Ljuti_se";
        home.Release();
        return angry;
    }
};

TEST_F(AngryMouthTest, APressMakesThePetAngryWithAVariant) {
    EXPECT_TRUE(Tap());
    EXPECT_EQ(home.eat->_hitCNT, 1);
    const int variant = home.pet->GetInteger("Random");
    EXPECT_GE(variant, 0);
    EXPECT_LE(variant, 2);
    EXPECT_FALSE(home.eat->_canBeHit);
}

TEST_F(AngryMouthTest, PressesWithinFourSecondsCountNot) {
    EXPECT_TRUE(Tap());
    h.Seconds(3.5);
    EXPECT_FALSE(Tap());
    EXPECT_EQ(home.eat->_hitCNT, 1);
    h.Seconds(0.6);  // four seconds after the first press
    EXPECT_TRUE(Tap());
    EXPECT_EQ(home.eat->_hitCNT, 2);
}

TEST_F(AngryMouthTest, EachPressSchedulesItsOwnReturn) {
    EXPECT_TRUE(Tap());  // t = 0: back at 4
    h.Seconds(2.0);
    EXPECT_FALSE(Tap());  // t = 2: back at 6
    h.Seconds(2.5);
    EXPECT_TRUE(Tap());  // t = 4.5: back at 8.5, but the return set at 2 comes first
    h.Seconds(1.7);
    EXPECT_TRUE(Tap());  // t = 6.2
}

TEST_F(AngryMouthTest, AfterThreeAngryReactionsOnePressCalmsTheCountDown) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Tap()) << i;
        h.Seconds(4.1);
    }
    EXPECT_EQ(home.eat->_hitCNT, 3);
    EXPECT_FALSE(Tap());
    EXPECT_EQ(home.eat->_hitCNT, 0);
    h.Seconds(4.1);
    EXPECT_TRUE(Tap());
    EXPECT_EQ(home.eat->_hitCNT, 1);
}

TEST_F(AngryMouthTest, TheCountStaysWhileThePetReelsFromAHeadHit) {
    home.eat->_hitCNT = 3;
    home.pet->Play("15_Kad_se_udari");
    home.Press(*home.mouth);
    home.Release();
    EXPECT_EQ(home.eat->_hitCNT, 3);
    EXPECT_EQ(home.PetState(), "15_Kad_se_udari");
}

TEST_F(AngryMouthTest, AFallenPetGetsNoAngrier) {
    home.pet->Play("15_2_Padne_ustane");
    home.Press(*home.mouth);
    EXPECT_EQ(home.PetState(), "15_2_Padne_ustane");
    EXPECT_EQ(home.eat->_hitCNT, 0);
    EXPECT_FALSE(home.eat->_canBeHit);
}

}  // namespace
