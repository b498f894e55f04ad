// Texts and lines are kept as rasters while they look the same, and pieces whose fields have not
// changed are not measured again. Whatever field of a piece changes, a renderer that has been
// drawing the scene for a while must show exactly what a new renderer, with nothing kept, shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "PlatformTestParts.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"

namespace {

using eng::Color;

// The shared scene with a world text and a line added, so that both kinds of kept raster are
// present. The two pointers refer to components living in the scene's engine and are good only as
// long as this object.
struct Scene : platformtest::DrawScene {
    eng::TextMesh* label = nullptr;
    eng::LineRenderer* line = nullptr;

    Scene() {
        eng::Scene& scene = engine.scene();
        label = &scene.CreateObject("Label").AddComponent<eng::TextMesh>();
        label->text = "Kitchen";
        label->characterSize = 0.6f;
        label->transform().SetPosition({0, 4.0f, 0});
        line = &scene.CreateObject("Rope").AddComponent<eng::LineRenderer>();
        line->SetPositions({{-4, -3, 0}, {-1, -2.5f, 0}, {2, -3.2f, 0}, {4, -2, 0}});
        // Width and colour differ between the two ends, so changing one end alters the taper or
        // the blend along the line.
        line->startWidth = 0.1f;
        line->endWidth = 0.03f;
        line->startColor = Color::White();
        line->endColor = Color::Red();
    }
};

// `what` names the change in a failure message; `apply` edits the one shared scene in place, and
// nothing undoes it afterwards.
struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
};

TEST(KeptPieces, AnyChangeOfAPieceShowsAsOnAFreshRenderer) {
    // The order matters, because the changes pile up: each entry starts from the scene the earlier
    // ones left. The square is hidden only after its other changes, since a change to a hidden
    // square would show nothing. A new entry for the square belongs before that one.
    const Change changes[] = {
        {"title text", [](Scene& s) { s.title->text = "Good night"; }},
        {"title colour", [](Scene& s) { s.title->color = Color::FromHex(0x208020); }},
        {"title size", [](Scene& s) { s.title->fontSize = 90; }},
        {"title bold", [](Scene& s) { s.title->bold = false; }},
        {"title alignment", [](Scene& s) { s.title->alignment = eng::TextAnchor::UpperLeft; }},
        {"title box",
         [](Scene& s) {
             s.title->rect()->sizeDelta = {600, 200};
         }},
        {"title moved a whole pixel",
         [](Scene& s) {
             s.title->rect()->SetAnchoredPosition({2, -40});
         }},
        {"title moved a fraction",
         [](Scene& s) {
             // Starts from (2, -40), where the entry above left the title, so this shifts it by a
             // further 0.7 across and 0.3 down, less than one unit either way.
             s.title->rect()->SetAnchoredPosition({2.7f, -40.3f});
         }},
        {"button faded",
         [](Scene& s) { s.buttonImage->color = platformtest::kButton.WithAlpha(0.5f); }},
        {"button disabled", [](Scene& s) { s.button->SetInteractable(false); }},
        {"label text", [](Scene& s) { s.label->text = "Bath\nroom"; }},
        {"label colour", [](Scene& s) { s.label->color = Color::FromHex(0xc04000); }},
        {"label size", [](Scene& s) { s.label->characterSize = 0.9f; }},
        {"label turned",
         [](Scene& s) {
             s.label->transform().SetLocalEulerAngles({0, 0, 15});
         }},
        {"line points",
         [](Scene& s) {
             // Three points in place of four, so the number of points changes along with their
             // positions. The later entries for the line work on these three.
             s.line->SetPositions({{-4, -3, 0}, {0, -1, 0}, {4, -2, 0}});
         }},
        {"line colour", [](Scene& s) { s.line->endColor = Color::Blue(); }},
        {"line width", [](Scene& s) { s.line->startWidth = 0.3f; }},
        {"line loop", [](Scene& s) { s.line->loop = true; }},
        {"square tint", [](Scene& s) { s.square->color = Color(0.5f, 0.5f, 1.0f); }},
        {"square moved",
         [](Scene& s) {
             s.square->transform().SetPosition({1.3f, -0.4f, 0});
         }},
        {"square grown",
         [](Scene& s) {
             s.square->size = {2.5f, 1.5f};
         }},
        {"square's picture swapped",
         [](Scene& s) {
             // The tint set a few entries earlier still applies, so the new picture is drawn
             // through it.
             s.square->picture = platformtest::SquarePicture("square2", Color::FromHex(0x00c0c0));
         }},
        {"square mirrored", [](Scene& s) { s.square->flipX = true; }},
        {"square hidden", [](Scene& s) { s.square->SetEnabled(false); }},
        {"button given a picture",
         [](Scene& s) {
             s.buttonImage->sprite = eng::Sprite::FromPicture(
                 platformtest::SquarePicture("face", Color::FromHex(0xffc0c0)));
         }},
        {"button filled halfway",
         [](Scene& s) {
             s.buttonImage->type = eng::ImageType::Filled;
             s.buttonImage->fillAmount = 0.5f;
         }},
        {"camera moved",
         [](Scene& s) {
             s.camera->transform().SetPosition({0.5f, 0, -10});
         }},
        {"camera colour", [](Scene& s) { s.camera->backgroundColor = Color::FromHex(0x406080); }},
    };
    Scene scene;
    // Both renderers live through the whole list, so anything stale that they keep from an earlier
    // change would show up in a later comparison. They differ only in that the second one tracks
    // changes.
    eng::platform::FrameRenderer whole, tracked;
    tracked.TrackChanges(true);
    // Both renderers draw after every step, so they see the same run of scene states, including
    // the frames right after a change.
    const auto settle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Step();
            whole.Render(scene.engine, 540, 960);
            tracked.Render(scene.engine, 540, 960);
        }
    };
    settle(40);  // everything at rest: texts and lines kept, looks settled, the layer made
    for (const Change& change : changes) {
        change.apply(scene);
        settle(20);
        // Made anew for each change, so it has nothing kept to go wrong. It draws without another
        // step, which means it sees exactly the state the other two drew last; a step in between
        // could make the pictures differ for reasons of its own.
        eng::platform::FrameRenderer fresh;
        fresh.Render(scene.engine, 540, 960);
        EXPECT_EQ(platformtest::Differences(whole, fresh), 0) << change.what << ", drawn whole";
        EXPECT_EQ(platformtest::Differences(tracked, fresh), 0)
            << change.what << ", drawn by its changes";
    }
    // Equal pictures alone would not show that the kept rasters were in use, so the count of
    // rasters made must also have grown past ten.
    EXPECT_GT(whole.pieces().rasterizations(), 10);
}

}  // namespace
