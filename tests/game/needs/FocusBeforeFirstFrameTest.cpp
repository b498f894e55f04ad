// A window that starts without focus: the first run's meters must not be saved as nothing.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/core/Managers.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayerManager.h"
#include "game/scenes/GameScenes.h"

namespace {

TEST(PlayerManagerFocus, FocusLostBeforeTheFirstFrameKeepsTheFirstRunValues) {
    eng::testing::Harness h;
    h.engine().wallClock().Set(*eng::LocalDateTime::Parse("2026-12-23T10:00:00"), 0.0);
    RegisterGameScenes(h.engine().scenes());
    h.engine().LoadSceneNow(SceneNumbers::Home);
    h.engine().SetFocus(false);
    EXPECT_GE(h.store().GetFloat("eatValue"), 59.0f);  // the fall takes its first point at once
    EXPECT_EQ(h.store().GetInt("isAwake"), 1);

    h.engine().SetFocus(true);
    h.Frames(3);
    EXPECT_TRUE(Managers::Player()->isAwake);
    EXPECT_GE(Managers::Player()->eat->value, 59.0f);
}

}  // namespace
