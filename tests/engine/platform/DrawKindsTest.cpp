// Each kind of thing the frame draws, on a plain black camera, checked by its pixels.
#include <gtest/gtest.h>

#include "PlatformTestParts.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"

using eng::Color;
using platformtest::Near;

namespace {

// At this scale the screen is 10 units wide. The world's origin is at pixel (270, 480), and since
// pixel rows count down, a point at height y lies in row 480 - 54 * y.
constexpr float kPixelsPerUnit = 54.0f;  // the camera of these tests at 540x960

// A picture split in a red left half and a green right half.
eng::PicturePtr Halves(const std::string& name) {
    return eng::MakePicture(name, {100, 100}, [](eng::Painter& p) {
        p.Rectangle(0, 0, 50, 100);
        p.Fill(Color::Red());
        p.Rectangle(50, 0, 50, 100);
        p.Fill(Color::Green());
    });
}

// Gives each test its own engine, camera and renderer. The one renderer is kept for all frames of
// a test, so a second Render also checks that a change shows up over what was drawn before.
struct Kinds : ::testing::Test {
    eng::Engine engine;
    eng::Camera* camera = nullptr;
    eng::platform::FrameRenderer frame;

    Kinds() {
        // Screen state is static, so an orientation left by another test would otherwise carry
        // over into this one.
        eng::Screen::Reset();
        eng::GameObject& cam = engine.scene().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        // The camera looks along +z from here, so an object with a larger z is farther away.
        cam.transform.SetPosition({0, 0, -10});
        camera = &cam.AddComponent<eng::Camera>();
        camera->orthographic = true;
        // The orthographic size is half the visible height: 960 / 108 is about 8.9 units, which
        // makes one unit 54 pixels.
        camera->orthographicSize = 960.0f / (2 * kPixelsPerUnit);
        camera->backgroundColor = Color::Black();
    }
    eng::GameObject& Object(const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
        eng::GameObject& o = engine.scene().CreateObject(name);
        o.transform.SetPosition(at);
        return o;
    }
    // Two units a side is 108 pixels, so a square reaches 54 pixels to each side of its centre.
    eng::PictureRenderer& Square(const std::string& name, Color c, glm::vec3 at, int order = 0) {
        auto& r = Object(name, at).AddComponent<eng::PictureRenderer>(
            platformtest::SquarePicture(name, c), glm::vec2(2.0f, 2.0f));
        r.sortingOrder = order;
        return r;
    }
    void Render() {
        // The engine steps before the drawing so that what the test has just changed is taken up
        // by this frame.
        engine.Step(1.0 / 60.0);
        frame.Render(engine, 540, 960);
    }
    Color At(int x, int y) const { return frame.PixelAt(x, y); }
};

}  // namespace

TEST_F(Kinds, SortingOrderThenDepthDecideWhatIsOnTop) {
    Square("top", Color::Blue(), {0, 0, 0}, 1);  // created first, but drawn last
    Square("bottom", Color::Red(), {0.5f, 0, 0}, 0);
    Square("near", Color::Green(), {-3, 0, 0});  // same order: the nearer one covers
    // Created after the near one, so if depth were ignored and creation order decided, it would
    // wrongly cover it.
    Square("far", Color::Red(), {-3.5f, 0, 5});
    Render();
    // x = 290 lies in both squares, 216 to 324 and 243 to 351, so the order decides; x = 340 lies
    // only in the lower one.
    EXPECT_TRUE(Near(At(270 + 20, 480), Color::Blue()));
    EXPECT_TRUE(Near(At(270 + 70, 480), Color::Red()));
    // The near square covers 54 to 162 and the far one 27 to 135. Pixel 108 is in both and must be
    // green, while pixel 38 is only in the far one.
    EXPECT_TRUE(Near(At(270 - 3 * 54, 480), Color::Green()));
    EXPECT_TRUE(Near(At(270 - 3 * 54 - 70, 480), Color::Red()));
}

TEST_F(Kinds, CamerasDrawInDepthOrderIntoTheirRectangles) {
    Square("world", Color::Red(), {0, 0, 0});
    eng::GameObject& second = Object("Overlay Camera", {0, 0, -10});
    auto& overlay = second.AddComponent<eng::Camera>();
    overlay.orthographic = true;
    overlay.orthographicSize = camera->orthographicSize;
    overlay.depth = 1;
    // The rectangle counts from the bottom and pixel rows from the top, so it covers rows 720 to
    // 960: row 950 is inside and row 700 is not.
    overlay.rect = {0.0f, 0.0f, 1.0f, 0.25f};  // the bottom quarter of the screen
    overlay.backgroundColor = Color::Blue();
    Render();
    EXPECT_TRUE(Near(At(270, 480), Color::Red()));  // the main camera
    EXPECT_TRUE(Near(At(10, 950), Color::Blue()));  // the second camera's cleared rectangle
    EXPECT_TRUE(Near(At(10, 700), Color::Black()));

    overlay.clearFlags = eng::CameraClearFlags::DepthOnly;  // draws over without clearing
    Render();
    // With its clearing switched off, the second camera leaves the black that the main camera put
    // there.
    EXPECT_TRUE(Near(At(10, 950), Color::Black()));
}

TEST_F(Kinds, TextureOffsetScrollsAQuadsTexture) {
    auto& quad = Object("road").AddComponent<eng::QuadRenderer>();
    quad.size = {4.0f, 4.0f};  // 216 px square around the centre: 162..378
    quad.SetSharedMaterial(eng::Material::Create(
        "road", Color::White(), eng::Texture::FromPicture("halves", Halves("halves"), 64, 64)));
    Render();
    EXPECT_TRUE(Near(At(200, 480), Color::Red()));
    EXPECT_TRUE(Near(At(340, 480), Color::Green()));

    // Pixel 200 is about 0.18 across the quad and now reads the texture at 0.68, the green half.
    // Pixel 340 goes from 0.82 to 1.32, which wraps round to 0.32, the red half.
    quad.material().mainTextureOffset = {0.5f, 0.0f};
    Render();
    EXPECT_TRUE(Near(At(200, 480), Color::Green()));
    EXPECT_TRUE(Near(At(340, 480), Color::Red()));

    quad.material().mainTextureOffset = {0.0f, 0.0f};
    quad.material().mainTextureScale = {2.0f, 1.0f};  // two repeats across
    Render();
    // Each repeat is 108 pixels wide, so the colour changes every 54: red from 162, green from 216
    // and red again from 270.
    EXPECT_TRUE(Near(At(180, 480), Color::Red()));
    EXPECT_TRUE(Near(At(250, 480), Color::Green()));
    EXPECT_TRUE(Near(At(290, 480), Color::Red()));
}

TEST_F(Kinds, QuadWithoutTextureIsItsColour) {
    auto& quad = Object("plain").AddComponent<eng::QuadRenderer>();
    quad.SetSharedMaterial(eng::Material::Create("plain", Color(0, 0, 1)));
    // White leaves the material's blue as it is, since the two colours are multiplied.
    quad.color = Color(1, 1, 1, 1);
    Render();
    EXPECT_TRUE(Near(At(270, 480), Color::Blue()));
}

TEST_F(Kinds, SpriteShowsItsRegionOfTheTexture) {
    auto tex = eng::Texture::FromPicture("halves", Halves("halves"), 100, 100);
    // The right half of the texture only: the sprite is all green, 0.5 x 1 world units.
    auto sprite = eng::Sprite::Create(tex, eng::Rect{50, 0, 50, 100}, {0.5f, 0.5f}, 100.0f);
    auto& r = Object("sprite").AddComponent<eng::SpriteRenderer>(sprite);
    r.transform().localScale = glm::vec3(4.0f);  // 2 x 4 units: 108 x 216 px
    Render();
    // The sprite runs from 216 to 324. Both ends being green shows that only the right half of the
    // texture is used, and x = 210 lies just outside.
    EXPECT_TRUE(Near(At(225, 480), Color::Green()));
    EXPECT_TRUE(Near(At(315, 480), Color::Green()));
    EXPECT_TRUE(Near(At(210, 480), Color::Black()));

    r.flipX = true;  // a sprite of both halves turned: green on the left
    // The whole texture is one unit wide and four after scaling, 216 pixels, so the halves meet at
    // x = 270.
    r.sprite = eng::Sprite::Create(tex, 100.0f);
    Render();
    EXPECT_TRUE(Near(At(230, 480), Color::Green()));
    EXPECT_TRUE(Near(At(310, 480), Color::Red()));
}

TEST_F(Kinds, PixelTexturesAreDrawnTinted) {
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);  // white, opaque
    // Four pixels to a unit make the sprite one unit, 54 pixels, across.
    auto sprite = eng::Sprite::Create(eng::Texture::FromPixels("white", 4, 4, px), 4.0f);
    auto& r = Object("sprite").AddComponent<eng::SpriteRenderer>(sprite);
    r.color = Color(1, 1, 0);
    Render();
    EXPECT_TRUE(Near(At(270, 480), Color(1, 1, 0)));
}

TEST_F(Kinds, LinesHaveTheirWidthAndColours) {
    auto& line = Object("line").AddComponent<eng::LineRenderer>();
    line.SetPositions({{-4, 0, 0}, {4, 0, 0}});
    line.startWidth = line.endWidth = 0.4f;  // about 22 px
    line.startColor = line.endColor = Color::Green();
    Render();
    EXPECT_TRUE(Near(At(270, 480), Color::Green()));
    // The line is 21.6 pixels thick, so it reaches about 10.8 below row 480: row 488 is on it and
    // row 500 is not.
    EXPECT_TRUE(Near(At(270, 488), Color::Green()));
    EXPECT_TRUE(Near(At(270, 500), Color::Black()));
    EXPECT_TRUE(Near(At(50, 480), Color::Black()));  // past the end at x = -4 (54 px)

    line.startColor = Color::Red();  // a gradient: red at the start, green at the end
    Render();
    // The line runs from x = 54 to 486, so 80 and 460 are each about 6% from an end. The colour is
    // mixed a little there, hence a limit instead of an exact match.
    EXPECT_GT(At(80, 480).r, 0.7f);
    EXPECT_GT(At(460, 480).g, 0.7f);
}

TEST_F(Kinds, TextMeshIsDrawnAtItsObject) {
    auto& text = Object("score", {0, 4, 0}).AddComponent<eng::TextMesh>();
    text.text = "88";
    text.characterSize = 1.5f;  // 81 px tall
    text.color = Color::White();
    Render();
    int lit = 0;
    // The text sits at y = 4, which is row 264. Bright pixels are counted in a box around it
    // because the exact shape of the digits is not the point here.
    for (int y = 480 - 4 * 54 - 50; y < 480 - 4 * 54 + 50; ++y)
        for (int x = 200; x < 340; ++x)
            lit += At(x, y).r > 0.8f;
    EXPECT_GT(lit, 400);
    EXPECT_TRUE(Near(At(270, 480), Color::Black()));
}

TEST_F(Kinds, ParticlesAreDrawnWhereTheyAre) {
    auto& e = Object("sparks", {2, 0, 0}).AddComponent<eng::ParticleEmitter>();
    // With no start of its own, no rate, no speed and no radius, the only particles are the three
    // emitted below, all of them exactly at the object.
    e.playOnAwake = false;
    e.rateOverTime = 0;
    e.shape = eng::ParticleShape::Sphere;
    e.radius = 0.0f;
    e.startSpeed = {0, 0};
    e.startSize = {1, 1};
    e.startColor = Color(1, 1, 0);
    e.Emit(3);
    Render();
    EXPECT_TRUE(Near(At(270 + 2 * 54, 480), Color(1, 1, 0)));
    // A particle one unit wide reaches 27 pixels from its centre, so 40 pixels away is empty.
    EXPECT_TRUE(Near(At(270 + 2 * 54 + 40, 480), Color::Black()));

    e.particlePicture = platformtest::SquarePicture("spark", Color::White());
    Render();  // a white picture shaped and coloured by the particle
    // This corner is about 34 pixels from the centre, beyond a disc of radius 27, so it is lit
    // only if the square picture gives the shape. The yellow comes from the particle's colour over
    // white.
    EXPECT_TRUE(Near(At(270 + 2 * 54 + 24, 480 + 24), Color(1, 1, 0)));
}

namespace {

// Adds a canvas to the same camera setup. A box without a parent hangs directly from the canvas,
// while one with a parent follows it for masking and fading.
struct Ui : Kinds {
    eng::GameObject* canvas = nullptr;
    Ui() { canvas = &eng::CreateCanvas(engine.scene(), "Canvas"); }
    // A rectangle of w x h canvas units (half as many pixels) centred on the screen.
    eng::GameObject& Box(const std::string& name, glm::vec2 size,
                         eng::GameObject* parent = nullptr) {
        eng::GameObject& o = eng::CreateUiObject(engine.scene(), name, parent ? parent : canvas);
        o.GetComponent<eng::UiRect>()->sizeDelta = size;
        return o;
    }
};

}  // namespace

TEST_F(Ui, FilledImagesShowTheirFilledPart) {
    auto& image = Box("bar", {400, 100}).AddComponent<eng::Image>();  // 200 x 50 px: 170..370
    image.color = Color::Green();
    image.type = eng::ImageType::Filled;
    // Half of the 200 pixels are filled from the left, 170 to 270, so x = 200 is lit and x = 340
    // is not.
    image.fillAmount = 0.5f;
    Render();
    EXPECT_TRUE(Near(At(200, 480), Color::Green()));
    EXPECT_TRUE(Near(At(340, 480), Color::Black()));

    image.fillMethod = eng::FillMethod::Radial360;  // from twelve o'clock, clockwise: right half
    Render();
    EXPECT_TRUE(Near(At(340, 480), Color::Green()));
    EXPECT_TRUE(Near(At(200, 480), Color::Black()));
}

TEST_F(Ui, ImagesKeepTheirSpritesProportionWhenAsked) {
    auto& image = Box("icon", {400, 100})
                      .AddComponent<eng::Image>(eng::Sprite::FromPicture(
                          platformtest::SquarePicture("icon", Color::Red())));
    Render();
    EXPECT_TRUE(Near(At(180, 480), Color::Red()));  // stretched over the whole rectangle

    image.preserveAspect = true;  // a 50 x 50 px square in the middle
    // The picture is square and the box is 50 pixels high, so it shrinks to 245 to 295 across and
    // x = 180 falls empty.
    Render();
    EXPECT_TRUE(Near(At(180, 480), Color::Black()));
    EXPECT_TRUE(Near(At(270, 480), Color::Red()));
}

TEST_F(Ui, MasksClipTheirChildrenAndGroupsFadeThem) {
    eng::GameObject& view = Box("viewport", {200, 200});  // 100 x 100 px: 220..320
    view.AddComponent<eng::RectMask>();
    // 300 pixels wide, from 120 to 420, so it sticks out of the mask on both sides.
    eng::GameObject& content = Box("content", {600, 100}, &view);
    content.AddComponent<eng::Image>().color = Color::Red();
    Render();
    EXPECT_TRUE(Near(At(260, 480), Color::Red()));
    EXPECT_TRUE(Near(At(200, 480), Color::Black()));  // inside the content, outside the mask

    // The group is on the mask's object and the image on its child, so the fade has to be passed
    // down. Half of red over black gives 0.5.
    view.AddComponent<eng::CanvasGroup>().alpha = 0.5f;
    Render();
    EXPECT_TRUE(Near(At(260, 480), Color(0.5f, 0, 0)));
}

TEST_F(Ui, TurnedRectanglesAreDrawnTurned) {
    eng::GameObject& bar = Box("bar", {400, 40});  // 200 x 20 px, lying
    bar.AddComponent<eng::Image>().color = Color::Green();
    Render();
    // Lying, the bar covers 170 to 370 across and rows 470 to 490; standing, 260 to 280 across and
    // rows 380 to 580. Each of the two points is therefore inside in just one of the two
    // positions.
    EXPECT_TRUE(Near(At(350, 480), Color::Green()));
    EXPECT_TRUE(Near(At(270, 400), Color::Black()));

    bar.transform.SetLocalEulerAngles({0, 0, 90});  // standing up
    Render();
    EXPECT_TRUE(Near(At(350, 480), Color::Black()));
    EXPECT_TRUE(Near(At(270, 400), Color::Green()));
}

TEST_F(Kinds, MirroredPicturesAreDrawnMirrored) {
    auto& r = Object("halves").AddComponent<eng::PictureRenderer>(Halves("halves"),
                                                                  glm::vec2(4.0f, 4.0f));
    Render();
    EXPECT_TRUE(Near(At(200, 480), Color::Red()));
    EXPECT_TRUE(Near(At(340, 480), Color::Green()));
    r.flipX = true;
    // The mirrored picture must hold over several frames, not only in the one where the flip is
    // first drawn.
    for (int frame = 0; frame < 3; ++frame) {  // moving to rest, then at rest
        Render();
        EXPECT_TRUE(Near(At(200, 480), Color::Green()));
        EXPECT_TRUE(Near(At(340, 480), Color::Red()));
    }
}
