// On a first run the pet is awake from the very first moment: no night overlay flashes and the
// pet is never moved out of view while the home starts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"
#include "game/scenes/GameScenes.h"

namespace {

TEST(FirstRunAwake, ThePetIsAwakeAndInViewFromTheFirstMoment) {
    eng::testing::Harness h;
    RegisterGameScenes(h.engine().scenes());
    h.engine().LoadSceneNow(SceneNumbers::Home);
    const RoomManager* room = Managers::Room();
    ASSERT_NE(room, nullptr);
    for (int frame = 0; frame <= 12; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(Managers::Player()->isAwake);
        ASSERT_TRUE(room->Crno);
        EXPECT_FALSE(room->Crno->activeSelf());
        EXPECT_NE(room->Character->transform.GetPosition(), room->PausePosition);
        h.Frames(1);
    }
}

}  // namespace
