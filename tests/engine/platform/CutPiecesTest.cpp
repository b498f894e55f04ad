// A changed area is drawn again only inside itself where it can be: pieces copied at whole
// pixels (upright pictures at their raster's size) are cut to the area, and one that moves by a
// fraction of a pixel without landing elsewhere counts as unchanged. A turning piece over a large
// drifting body, under a small piece of its own, must then change little of the frame each time
// and every frame must still be that of a whole redraw, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>

#include "PlatformTestParts.h"
#include "engine/platform/FrameRenderer.h"

namespace {

using eng::Color;

// A body (a soft, half see-through disc 216 pixels across) drifting a tenth of a pixel a frame;
// a tail turning over its lower right edge; a patch on the tail, still.
struct Creature : platformtest::DrawScene {
    eng::PictureRenderer* body = nullptr;
    eng::PictureRenderer* tail = nullptr;

    Creature() {
        eng::Scene& scene = engine.scene();
        square->SetEnabled(false);
        body = &scene.CreateObject("Body").AddComponent<eng::PictureRenderer>(
            eng::MakePicture("body", {100, 100},
                             [](eng::Painter& p) {
                                 p.Circle(50, 50, 49);
                                 p.Fill(Color(0.9f, 0.5f, 0.2f, 0.7f));
                                 p.Circle(40, 45, 12);
                                 p.Fill(Color(0.2f, 0.1f, 0.1f, 0.9f));
                             }),
            glm::vec2(4.0f));
        tail = &scene.CreateObject("Tail").AddComponent<eng::PictureRenderer>(
            eng::MakePicture("tail", {50, 100},
                             [](eng::Painter& p) {
                                 p.Rectangle(5, 0, 40, 100);
                                 p.Fill(Color(0.3f, 0.6f, 0.9f, 0.8f));
                             }),
            glm::vec2(1.0f, 2.0f));
        tail->sortingOrder = 1;
        tail->transform().SetPosition({1.6f, -1.5f, 0});
        auto& patch = scene.CreateObject("Patch").AddComponent<eng::PictureRenderer>(
            platformtest::SquarePicture("patch", Color(0.1f, 0.8f, 0.3f, 0.6f)), glm::vec2(0.6f));
        patch.sortingOrder = 2;
        patch.transform().SetPosition({1.9f, -1.1f, 0});
    }
    void Move(int frame) {
        body->transform().SetPosition({0.002f * static_cast<float>(frame), 0.3f, 0});
        tail->transform().SetLocalEulerAngles({0, 0, 0.7f * static_cast<float>(frame % 40)});
    }
};

TEST(CutPieces, ATurningPieceOverADriftingBodyChangesLittleAndMatchesAWholeRedraw) {
    Creature scene;
    eng::platform::FrameRenderer whole, changes;
    changes.TrackChanges(true);
    const int frames = 150;
    const long bodyPixels = 216 * 216;
    int small = 0;
    for (int f = 0; f < frames; ++f) {
        scene.Move(f);
        scene.Step();
        whole.Render(scene.engine, 540, 960);
        changes.Render(scene.engine, 540, 960);
        ASSERT_EQ(platformtest::Differences(whole, changes), 0) << "frame " << f;
        long changed = 0;
        for (const eng::platform::PixelRect& r : changes.changed())
            changed += static_cast<long>(r.w) * r.h;
        if (f > 0 && changed > 0 && changed < bodyPixels / 2) ++small;
    }
    // The body lands on another pixel about once in ten frames; otherwise only the tail's
    // turn is drawn again, with the body and the patch cut to its box.
    EXPECT_GT(small, frames * 2 / 3);
    EXPECT_GT(changes.framesDrawnInPlace(), frames * 2 / 3);
}

}  // namespace
