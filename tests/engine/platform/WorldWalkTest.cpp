// The window's renderer keeps the scene's renderers in walk order between frames and takes them
// again only when a component was attached or removed. Pieces at the same sorting order and depth
// are drawn in that order, so whatever is added, destroyed, hidden or copied, a kept renderer
// must draw what a renderer made for the frame draws, pixel for pixel, and not walk the scene
// every frame.
#include <gtest/gtest.h>

#include <memory>

#include "PlatformTestParts.h"
#include "engine/platform/FrameRenderer.h"

namespace {

using eng::Color;

// Three overlapping squares at the same order and depth: only the walk order says which is on
// top. The first object is made without a picture; it gets one later, after the others.
struct Overlaps : platformtest::DrawScene {
    eng::GameObject* first = nullptr;
    eng::GameObject* second = nullptr;
    eng::GameObject* third = nullptr;

    Overlaps() {
        eng::Scene& scene = engine.scene();
        square->SetEnabled(false);
        first = &scene.CreateObject("First");
        first->transform.SetPosition({-0.5f, 0, 0});
        second = &scene.CreateObject("Second");
        second->AddComponent<eng::PictureRenderer>(
            platformtest::SquarePicture("second", Color::FromHex(0x2266aa)), glm::vec2(2.0f));
        third = &scene.CreateObject("Third");
        third->transform.SetPosition({0.5f, 0.5f, 0});
        third->AddComponent<eng::PictureRenderer>(
            platformtest::SquarePicture("third", Color::FromHex(0xeecc22)), glm::vec2(2.0f));
    }
};

TEST(WorldWalk, KeptRenderersFollowEveryChangeToTheScenesComponents) {
    Overlaps scene;
    eng::platform::FrameRenderer whole, changes;
    changes.TrackChanges(true);
    int frame = 0;
    const auto play = [&](int frames, const char* what) {
        for (int i = 0; i < frames; ++i, ++frame) {
            scene.Step();
            eng::platform::FrameRenderer fresh;
            fresh.Render(scene.engine, 540, 960);
            whole.Render(scene.engine, 540, 960);
            changes.Render(scene.engine, 540, 960);
            ASSERT_EQ(platformtest::Differences(fresh, whole), 0) << what << ", frame " << frame;
            ASSERT_EQ(platformtest::Differences(fresh, changes), 0) << what << ", frame " << frame;
        }
    };
    play(20, "start");
    const int walks = whole.sceneWalks();
    play(20, "nothing changes");
    EXPECT_EQ(whole.sceneWalks(), walks) << "the scene is walked again with nothing changed";

    // Attached last but made first: drawn under the other two.
    scene.first->AddComponent<eng::PictureRenderer>(
        platformtest::SquarePicture("first", Color::FromHex(0xaa2244)), glm::vec2(2.5f));
    play(5, "a picture added to the oldest object");
    EXPECT_GT(whole.sceneWalks(), walks);

    scene.second->SetActive(false);
    play(5, "the middle one hidden");
    scene.second->SetActive(true);
    play(5, "shown again");

    scene.engine.scene().Instantiate(*scene.first);
    play(5, "the first one copied (on top of all)");

    scene.engine.scene().Destroy(scene.third);
    play(5, "the top one destroyed");
    scene.engine.scene().DestroyImmediate(scene.second);
    play(5, "the middle one destroyed at once");

    // A new object with a picture, then one more picture on the first object.
    auto& late = scene.engine.scene().CreateObject("Late");
    late.AddComponent<eng::PictureRenderer>(
        platformtest::SquarePicture("late", Color::FromHex(0x22aa44)), glm::vec2(1.5f));
    scene.first->AddComponent<eng::PictureRenderer>(
        platformtest::SquarePicture("first again", Color::FromHex(0x442288)), glm::vec2(1.0f));
    play(5, "a new object, then a second picture on the oldest");
    const int walksBeforeMoves = whole.sceneWalks();

    // The kept lists and last frame's order of the pieces must follow pieces changing places
    // with no component added: by sorting order, by depth, a piece hidden and shown between two
    // that trade places, and depths that tie.
    eng::PictureRenderer* latePicture = late.GetComponent<eng::PictureRenderer>();
    latePicture->sortingOrder = -1;
    play(3, "the late one put under the others by its order");
    latePicture->sortingOrder = 0;
    late.transform.localPosition.z = 2.0f;
    play(3, "the late one behind by its depth");
    late.transform.localPosition.z = -2.0f;
    scene.first->SetActive(false);
    play(3, "the late one in front, the first hidden");
    scene.first->SetActive(true);
    late.transform.localPosition.z = 0.0f;
    play(3, "the first shown, the late one back at the same depth");
    scene.first->GetComponent<eng::PictureRenderer>()->sortingOrder = 2;
    play(3, "the oldest piece raised by its order");
    EXPECT_EQ(whole.sceneWalks(), walksBeforeMoves) << "the scene is walked again for moves alone";
}

}  // namespace
