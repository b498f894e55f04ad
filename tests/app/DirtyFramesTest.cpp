// The window draws only what changed from one frame to the next. Over a played session of the
// real home (the pet idling, touched, rooms switched, a drag, the shop and back), every frame
// drawn that way must be the same, pixel for pixel, as the frame drawn whole, also when it is
// drawn into pixels the caller keeps (the window's own surface), which are replaced midway.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "game/core/PrefsKeys.h"
#include "game/economy/DatabaseManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/engine/platform/PlatformTestParts.h"

namespace {

struct PlayedHome {
    eng::testing::Harness h;
    eng::Input* input = nullptr;

    explicit PlayedHome(int scene = SceneNumbers::Home) {
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
        input = &e.AddSubsystem<eng::Input>();
        eng::Physics3D* world = &e.AddSubsystem<eng::Physics3D>();
        e.AddSubsystem<eng::Tweens>();
        e.AddSubsystem<eng::AnimationSystem>();
        input->AddPicker([world](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
            auto hit = world->Raycast(ray.origin, ray.direction);
            if (!hit) return std::nullopt;
            return eng::PickHit{hit->object, hit->distance};
        });
        RegisterGameScenes(e.scenes());
        h.store().SetInt(PrefsKeys::firstLaunch, 1);
        h.store().SetInt(PrefsKeys::isAwake, 1);
        e.LoadSceneNow(scene);
    }
};

using platformtest::Differences;

TEST(DirtyFrames, ASessionDrawnByItsChangesMatchesTheSessionDrawnWhole) {
    eng::Screen::Reset();
    PlayedHome home;
    eng::platform::FrameRenderer whole, changes, into;
    changes.TrackChanges(true);
    into.TrackChanges(true);
    // Two window surfaces: the second one arrives at frame 200 (a resize back and forth).
    std::vector<std::uint32_t> window[2] = {std::vector<std::uint32_t>(540 * 960, 0u),
                                            std::vector<std::uint32_t>(540 * 960, 0u)};
    const int newSurfaceAt = 200;
    // What the player does, frame by frame: (frame, press or release, where on the screen).
    struct Touch {
        int frame;
        bool down;
        glm::vec2 at;
    };
    const Touch touches[] = {
        {40, true, {270, 420}},   {46, false, {270, 420}},   // the pet's belly
        {90, true, {270, 600}},   {92, false, {270, 600}},   // its head
        {140, true, {500, 480}},  {142, false, {500, 480}},  // the right edge: the next room
        {220, true, {40, 480}},   {222, false, {40, 480}},   // and back
        {260, true, {150, 300}},                             // a drag across the room
        {300, false, {400, 700}}, {330, true, {480, 60}},   {332, false, {480, 60}},
        {380, true, {60, 60}},    {382, false, {60, 60}},
    };
    int smallFrames = 0, emptyFrames = 0;
    const int frames = 420;
    std::size_t next = 0;
    for (int f = 0; f < frames; ++f) {
        while (next < std::size(touches) && touches[next].frame == f) {
            home.input->SetPointer(touches[next].down, touches[next].at);
            ++next;
        }
        if (next > 0 && touches[next - 1].down && f > touches[next - 1].frame)
            home.input->MovePointer(touches[next - 1].at + glm::vec2(2.0f * (f % 50), -f % 40));
        home.h.Frames(1);
        whole.Render(home.h.engine(), 540, 960);
        changes.Render(home.h.engine(), 540, 960);
        ASSERT_EQ(Differences(whole, changes), 0) << "frame " << f;
        std::vector<std::uint32_t>& shown = window[f < newSurfaceAt ? 0 : 1];
        into.RenderInto(home.h.engine(), reinterpret_cast<std::uint8_t*>(shown.data()), 540, 960,
                        540 * 4);
        ASSERT_EQ(into.data(), reinterpret_cast<const std::uint8_t*>(shown.data()));
        ASSERT_EQ(Differences(whole, into), 0) << "frame " << f << ", drawn into the window";
        if (f == newSurfaceAt) {
            ASSERT_EQ(into.changed().size(), 1u);  // a new surface is drawn whole
            EXPECT_EQ(into.changed()[0].w * into.changed()[0].h, 540 * 960);
        }
        if (changes.changed().empty())
            ++emptyFrames;
        else if (changes.changed().size() != 1 ||
                 changes.changed()[0].w * changes.changed()[0].h < 540 * 960 / 2)
            ++smallFrames;
    }
    // The check means something only if the frames really were drawn in parts.
    EXPECT_GT(smallFrames + emptyFrames, frames / 4);
    // ...and many of them straight into the frame, without the scratch picture.
    EXPECT_GT(changes.framesDrawnInPlace(), frames / 12);
    EXPECT_GT(into.framesDrawnInPlace(), frames / 12);
}

// Every other scene, left to run (the mini-games move on their own) and tapped now and then in
// the middle: each frame drawn by its changes is the frame drawn whole.
class DirtyScenes : public ::testing::TestWithParam<int> {};

TEST_P(DirtyScenes, EachFrameDrawnByItsChangesMatchesTheFrameDrawnWhole) {
    eng::Screen::Reset();
    PlayedHome game(GetParam());
    eng::platform::FrameRenderer whole, changes;
    changes.TrackChanges(true);
    for (int f = 0; f < 90; ++f) {
        if (f % 30 == 10) game.input->SetPointer(true, {270, 480});
        if (f % 30 == 12) game.input->SetPointer(false, {270, 480});
        game.h.Frames(1);
        whole.Render(game.h.engine(), 540, 960);
        changes.Render(game.h.engine(), 540, 960);
        ASSERT_EQ(Differences(whole, changes), 0) << "scene " << GetParam() << ", frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirtyScenes, ::testing::Values(2, 3, 4, 5, 6, 7, 8, 9, 99));

}  // namespace
