// The pet's dirt level: it falls one point per DecSpeed seconds, a shower on the pet brings it
// back to 100, and the stink lines show below 40, stronger as it falls.
#include "engine/render/Renderer.h"
#include "game/interaction/ShowerController.h"
#include "game/interaction/StrokaTekstura.h"
#include "game/interaction/Stroksi.h"
#include "game/needs/TimeStamp.h"
#include "tests/game/bath/BathHome.h"

namespace bath_test {
namespace {

TEST(StinkLines, ShowOnlyBelowFortyAndGrowAsTheLevelFalls) {
    EXPECT_FLOAT_EQ(StrokaTekstura::Strength(100), 0.0f);
    EXPECT_FLOAT_EQ(StrokaTekstura::Strength(40), 0.0f);
    const float faint = StrokaTekstura::Strength(39);
    const float middle = StrokaTekstura::Strength(20);
    const float strong = StrokaTekstura::Strength(0);
    EXPECT_GT(faint, 0.0f);
    EXPECT_LT(faint, middle);
    EXPECT_LT(middle, strong);
    EXPECT_LE(strong, 1.0f);
}

class Dirt : public BathHome {
  protected:
    Stroksi& dirt() { return *h.Get<Stroksi>("StrokaTekstura"); }
    eng::Renderer& lines() { return *h.Get<eng::Renderer>("StrokaTekstura"); }
};

TEST_F(Dirt, TheLevelIsReadFromTheStoreFallsWithTimeAndIsStoredEveryFrame) {
    h.store().SetInt("StrokaLevel1", 41);
    StartIn(Rooms::LivingRoom);
    ASSERT_EQ(dirt().level, 41);
    EXPECT_FALSE(lines().IsDrawn());
    dirt().DecSpeed = 0.5f;
    h.Seconds(1.05);
    EXPECT_EQ(dirt().level, 39);
    EXPECT_EQ(h.store().GetInt("StrokaLevel1", -1), 39);
    EXPECT_TRUE(lines().IsDrawn());
    EXPECT_FLOAT_EQ(lines().GetAlpha(), StrokaTekstura::Strength(39));
    h.Seconds(30.0);
    EXPECT_EQ(dirt().level, 0);  // and no lower
}

TEST_F(Dirt, TheTimeAwayDirtiesThePetTooButAClockSetBackDoesNot) {
    const eng::LocalDateTime now = *eng::LocalDateTime::Parse("2026-03-10T12:00:00");
    h.store().SetInt("StrokaLevel1", 80);
    // Left ten points' worth of time before the start (864 s a point), and a little more.
    h.store().SetString("StrokaLevel1Time", TimeStamp::FullText(now.ToEpochSeconds() - 8700));
    StartIn(Rooms::LivingRoom);
    EXPECT_EQ(dirt().level, 70);

    // Away for a day with the game in the background.
    h.engine().SetFocus(false);
    h.Frames(1);
    h.engine().wallClock().Set(eng::LocalDateTime::FromEpochSeconds(now.ToEpochSeconds() + 86400),
                               h.engine().time().unscaledTime);
    h.engine().SetFocus(true);
    h.Frames(1);
    EXPECT_EQ(dirt().level, 0);
    EXPECT_EQ(h.store().GetInt("StrokaLevel1", -1), 0);

    // A second focus without a leave between counts nothing more; a clock set back neither.
    dirt().level = 50;
    h.engine().SetFocus(true);
    h.Frames(1);
    EXPECT_EQ(dirt().level, 50);
    h.engine().SetFocus(false);
    h.Frames(1);
    h.engine().wallClock().Set(now, h.engine().time().unscaledTime);
    h.engine().SetFocus(true);
    h.Frames(1);
    EXPECT_EQ(dirt().level, 50);
}

TEST_F(Dirt, AShowerOnThePetWashesItClean) {
    h.store().SetInt("StrokaLevel1", 10);
    StartIn(Rooms::WC);
    h.Seconds(0.5);
    h.Find("Tus")->SetActive(true);
    h.Frames(1);
    ASSERT_TRUE(lines().IsDrawn());
    // Beside the pet the water misses it.
    Press(ScreenOf("Tus"));
    DragTo(ScreenOf(glm::vec3(0.3f, 2.2f, 0.0f)), 5);
    EXPECT_FALSE(ShowerController::_ShowerAttach);
    EXPECT_EQ(dirt().level, 10);
    DragTo(ScreenOf(WorldOf("Character") + glm::vec3(0.0f, 5.0f, 0.0f)), 5);
    EXPECT_TRUE(ShowerController::_ShowerAttach);
    EXPECT_EQ(dirt().level, 100);
    EXPECT_FALSE(lines().IsDrawn());
    Release();
    EXPECT_EQ(h.store().GetInt("StrokaLevel1", -1), 100);
}

}  // namespace
}  // namespace bath_test
