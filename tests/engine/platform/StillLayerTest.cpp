// The window keeps the pieces at the bottom of the draw list that stopped changing as a still
// layer, and draws a frame's changed areas as a copy of it with only the pieces above drawn
// again. Whatever moves, in front of still pieces or behind them, and whatever in the layer
// changes, the frames must stay those of a whole redraw, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PlatformTestParts.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

using eng::Color;

// A room: a floor picture filling the screen, a cupboard behind the walker and a plant in front
// of it, a line and a label; the walker crosses the room; a score on the canvas.
struct Room : platformtest::DrawScene {
    eng::PictureRenderer* cupboard = nullptr;
    eng::PictureRenderer* walker = nullptr;
    eng::PictureRenderer* plant = nullptr;

    Room() {
        eng::Scene& scene = engine.scene();
        square->SetEnabled(false);
        auto& floor = scene.CreateObject("Floor").AddComponent<eng::PictureRenderer>(
            eng::MakePicture("floor", {100, 100},
                             [](eng::Painter& p) {
                                 p.Rectangle(0, 0, 100, 100);
                                 p.Fill(Color::FromHex(0x886644));
                                 p.Circle(50, 50, 30);
                                 p.Fill(Color::FromHex(0x664422));
                             }),
            glm::vec2(10.0f, 17.8f));
        floor.sortingOrder = -1;
        cupboard = &scene.CreateObject("Cupboard")
                        .AddComponent<eng::PictureRenderer>(
                            platformtest::SquarePicture("cupboard", Color::FromHex(0x2266aa)),
                            glm::vec2(3, 4));
        cupboard->transform().SetPosition({-1.5f, 0.5f, 0});
        walker = &scene.CreateObject("Walker").AddComponent<eng::PictureRenderer>(
            platformtest::SquarePicture("walker", Color::FromHex(0xeecc22)), glm::vec2(1.3f));
        walker->sortingOrder = 1;
        walker->color = Color(1, 1, 1, 0.8f);
        plant = &scene.CreateObject("Plant").AddComponent<eng::PictureRenderer>(
            platformtest::SquarePicture("plant", Color::FromHex(0x22aa44)), glm::vec2(1, 2.5f));
        plant->transform().SetPosition({1.7f, 0.2f, 0});
        plant->transform().SetLocalEulerAngles({0, 0, 20});
        plant->sortingOrder = 2;
        auto& line = scene.CreateObject("Rope").AddComponent<eng::LineRenderer>();
        line.SetPositions({{-4, -3, 0}, {-1, -2.5f, 0}, {2, -3.2f, 0}, {4, -2, 0}});
        line.startWidth = 0.1f;
        line.endWidth = 0.03f;
        line.startColor = Color::White();
        line.endColor = Color::Red();
        line.sortingOrder = 3;
        auto& label = scene.CreateObject("Label").AddComponent<eng::TextMesh>();
        label.text = "Living room";
        label.characterSize = 0.6f;
        label.transform().SetPosition({0, 5.1f, 0});
        label.sortingOrder = 3;
    }
    void Walk(int frame) {
        const float x = -4.0f + 0.061f * static_cast<float>(frame % 130);
        walker->transform().SetPosition({x, 0.3f + 0.01f * static_cast<float>(frame % 7), 0});
    }
};

class StillLayer : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(StillLayer, FramesOverTheLayerAreThoseOfAWholeRedraw) {
    const glm::ivec2 size = GetParam();  // the picture alone, and a wider window with bars
    Room room;
    eng::platform::FrameRenderer whole, changes;
    changes.TrackChanges(true);
    int frame = 0;
    const auto play = [&](int frames, bool walking, const char* what) {
        for (int i = 0; i < frames; ++i, ++frame) {
            if (walking) room.Walk(frame);
            room.Step();
            whole.Render(room.engine, size.x, size.y);
            changes.Render(room.engine, size.x, size.y);
            ASSERT_EQ(platformtest::Differences(whole, changes), 0) << what << ", frame " << frame;
        }
    };
    // The walker crosses the room, in front of the cupboard and behind the plant: the camera's
    // clear, the floor and the cupboard rest under it and make the layer.
    play(100, true, "walking");
    EXPECT_EQ(changes.layerPieces(), 3u);
    const std::int64_t overLayer = changes.framesOverLayer();
    EXPECT_GT(overLayer, 50);

    // The cupboard, in the layer, changes colour: the layer no longer holds, and it is made
    // again once the cupboard has rested.
    room.cupboard->color = Color(1.0f, 0.6f, 0.6f);
    play(1, true, "cupboard tinted");
    EXPECT_EQ(changes.framesOverLayer(), overLayer);
    play(60, true, "after the tint");
    EXPECT_EQ(changes.layerPieces(), 3u);

    // The walker stops: after a while everything rests in the layer and nothing is drawn.
    play(45, false, "resting");
    EXPECT_GT(changes.layerPieces(), 3u);
    EXPECT_TRUE(changes.changed().empty());
    // It walks on: its piece leaves the layer, whose other pieces still serve.
    play(60, true, "walking on");
    EXPECT_EQ(changes.layerPieces(), 3u);

    // The plant, in front of the walker, moves away too.
    room.plant->transform().SetPosition({0.5f, -1.0f, 0});
    play(20, true, "plant moved");
    room.cupboard->SetEnabled(false);
    play(40, true, "cupboard gone");
    EXPECT_EQ(changes.layerPieces(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StillLayer,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(700, 960)));

}  // namespace
