// Software drawing of a busy 540x960 frame: a few hundred pictures, sprites, texts, lines and
// particles through a camera, and about a hundred widgets on a canvas. Times FrameRenderer::Render
// only (the scene is stepped between frames, untimed); reports the median and p99 of single frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace {

using eng::Color;

// Art of the kind the game draws: curves, gradients, outlines, a little text.
eng::PicturePtr Art(int i) {
    // The hue moves on by 29 per picture and the second colour sits 40 further. For the twelve
    // indices used here the first runs from 0 to 319 and the second ends at 359, so no two
    // pictures share a colour pair.
    const Color a = Color::FromHsv(i * 29.0f, 0.7f, 0.9f);
    const Color b = Color::FromHsv(i * 29.0f + 40.0f, 0.5f, 0.6f);
    // The colours and the index are captured by value, so the painter holds no reference to this
    // call's locals and can run after it has returned.
    return eng::MakePicture("art" + std::to_string(i), {200, 200}, [a, b, i](eng::Painter& p) {
        p.Circle(100, 100, 90);
        p.FillPreserve(eng::Gradient::Radial({80, 70}, 110, {{0, a}, {1, b}}));
        p.Stroke(Color::Black(), 6);
        for (int k = 0; k < 5; ++k) {
            // 1.2566 is about a fifth of a full turn, which spreads the five curves evenly. Adding
            // i turns the whole fan by i radians, so the pictures differ in shape as well as
            // colour. Each curve ends 85 from the centre, inside the circle of radius 90.
            const float t = k * 1.2566f + i;
            p.MoveTo(100, 100);
            p.CurveTo(100 + 60 * std::cos(t), 100 + 20 * std::sin(t), 100 + 30 * std::cos(t + 1),
                      100 + 80 * std::sin(t + 1), 100 + 85 * std::cos(t + 0.5f),
                      100 + 85 * std::sin(t + 0.5f));
            p.Stroke(b, 4);
        }
        p.RoundedRect(40, 150, 120, 36, 10);
        p.Fill(Color(1, 1, 1, 0.8f));
        // (100, 168) is the middle of the plate above: 40 + 120 / 2 and 150 + 36 / 2.
        p.Text(std::to_string(i), 100, 168, 26, Color::Black());
    });
}

// Places a box by its lower left corner. Both anchors and the pivot are at (0, 0), so "at" is the
// offset from the parent's corner to the box's own, and with the anchors together sizeDelta is the
// full size.
eng::GameObject& UiBox(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                       glm::vec2 at, glm::vec2 size) {
    eng::GameObject& o = eng::CreateUiObject(scene, name, parent);
    auto* r = o.GetComponent<eng::UiRect>();
    r->anchorMin = r->anchorMax = {0.0f, 0.0f};
    r->pivot = {0.0f, 0.0f};
    r->sizeDelta = size;
    r->SetAnchoredPosition(at);
    return o;
}

// Builds the whole scene in its constructor and advances it one frame per Step. The raw pointers
// refer to objects that belong to the engine's scene, so nothing may destroy the road or a moving
// picture while Step is still called.
struct BusyScene {
    eng::Engine engine;
    eng::QuadRenderer* road = nullptr;
    std::vector<eng::Transform*> moving;

    BusyScene() {
        eng::Screen::Reset();
        eng::Scene& scene = engine.scene();
        eng::GameObject& cam = scene.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform.SetPosition({0, 0, -10});
        auto& camera = cam.AddComponent<eng::Camera>();
        camera.orthographic = true;
        // Half the height of the view: 17.8 units in all, the same as the road quad, and about 10
        // units across at 540x960. The -5 and 5 in Step are therefore roughly the left and right
        // edges.
        camera.orthographicSize = 8.9f;

        auto roadTex =
            eng::Texture::FromPicture("road",
                                      eng::MakePicture("road", {100, 200},
                                                       [](eng::Painter& p) {
                                                           p.Rectangle(0, 0, 100, 200);
                                                           p.Fill(Color(0.25f, 0.25f, 0.28f));
                                                           // The dash is centred (46 + 8 / 2 = 50) and covers
                                                           // only part of the length, so scrolling the texture
                                                           // visibly moves it.
                                                           p.Rectangle(46, 20, 8, 60);
                                                           p.Fill(Color::White());
                                                       }),
                                      128, 256);
        road = &scene.CreateObject("road").AddComponent<eng::QuadRenderer>();
        road->size = {6, 17.8f};
        road->SetSharedMaterial(eng::Material::Create("road", Color::White(), roadTex));

        std::vector<eng::PicturePtr> art;
        for (int i = 0; i < 12; ++i)
            art.push_back(Art(i));
        for (int i = 0; i < 240; ++i) {
            eng::GameObject& o = scene.CreateObject("pic" + std::to_string(i));
            // A grid of 12 columns and 20 rows, x from -4.5 to 4.52 and y from -8 to 7.2; i / 12
            // must stay an integer division. Art, size and angle repeat after 12, 5 and 7
            // pictures, so the same combination would return only after 420, and the 240 here are
            // all different.
            o.transform.SetPosition({-4.5f + (i % 12) * 0.82f, -8.0f + (i / 12) * 0.8f, 0.0f});
            o.transform.SetLocalEulerAngles({0, 0, (i % 7) * 13.0f});
            auto& r = o.AddComponent<eng::PictureRenderer>(art[i % art.size()],
                                                           glm::vec2(0.6f + (i % 5) * 0.15f));
            if (i % 3 == 0) r.color = Color(1, 0.8f, 0.8f, 0.9f);
            r.sortingOrder = i % 4;
            // Every tenth picture moves, 24 in all. The address is kept while more objects are
            // created, so the scene must not relocate them.
            if (i % 10 == 0) moving.push_back(&o.transform);
        }
        for (int i = 0; i < 40; ++i) {
            auto sprite = eng::Sprite::FromPicture(art[(i + 5) % art.size()], 200.0f);
            auto& r = scene.CreateObject("sprite" + std::to_string(i))
                          .AddComponent<eng::SpriteRenderer>(sprite);
            // Depth steps towards the camera at z = -10: pictures at 0, sprites and lines at -1,
            // labels at -2, particles at -3.
            r.transform().SetPosition({-4.0f + (i % 8), 4.0f + (i / 8) * 0.9f, -1.0f});
        }
        for (int i = 0; i < 30; ++i) {
            auto& t = scene.CreateObject("label" + std::to_string(i)).AddComponent<eng::TextMesh>();
            t.text = "Score " + std::to_string(i * 37);
            t.characterSize = 0.35f;
            t.transform().SetPosition({-3.5f + (i % 3) * 3.5f, -2.0f + (i / 3) * 0.5f, -2.0f});
        }
        for (int i = 0; i < 10; ++i) {
            auto& l =
                scene.CreateObject("line" + std::to_string(i)).AddComponent<eng::LineRenderer>();
            std::vector<glm::vec3> pts;
            // Eight points from x = -4 to 3.7. The sine takes k + i, so each line's wave is
            // shifted by one radian from the line before.
            for (int k = 0; k < 8; ++k)
                pts.push_back({-4.0f + k * 1.1f, -6.0f + i * 0.4f + std::sin(k + i) * 0.3f, -1.0f});
            l.SetPositions(pts);
            l.startWidth = 0.08f;
            l.endWidth = 0.02f;
            l.startColor = Color::Yellow();
            l.endColor = Color::Red();
        }
        auto& sparks = scene.CreateObject("sparks").AddComponent<eng::ParticleEmitter>();
        sparks.shape = eng::ParticleShape::Sphere;
        sparks.startLifetime = {2, 3};
        sparks.startSpeed = {1, 2};
        sparks.startSize = {0.1f, 0.3f};
        // With lifetimes of 2 to 3 seconds, 60 sparks a second settle at between 120 and 180
        // alive, once about three seconds of scene time have passed.
        sparks.rateOverTime = 60;
        sparks.colorOverLifetime = true;
        sparks.endColor = Color(1, 0.3f, 0, 0);
        sparks.transform().SetPosition({0, 1, -3});
        auto& stars = scene.CreateObject("stars").AddComponent<eng::ParticleEmitter>();
        stars.particlePicture = art[3];
        stars.startSize = {0.3f, 0.6f};
        stars.rateOverTime = 20;
        stars.transform().SetPosition({0, -3, -3});

        eng::GameObject& canvas = eng::CreateCanvas(scene, "Canvas");
        for (int i = 0; i < 30; ++i) {
            eng::GameObject& b = UiBox(scene, "button" + std::to_string(i), &canvas,
                                       {40.0f + (i % 5) * 200, 1500.0f + (i / 5) * 60}, {180, 50});
            b.AddComponent<eng::Image>().color = Color::FromHsv(i * 12.0f, 0.6f, 0.9f);
            auto& button = b.AddComponent<eng::Button>();
            // Buttons 0, 7, 14, 21 and 28 are not interactable, so both states are in the frame.
            if (i % 7 == 0) button.SetInteractable(false);
            eng::GameObject& label = eng::CreateUiObject(scene, "text", &b);
            label.GetComponent<eng::UiRect>()->StretchToParent();
            label.AddComponent<eng::Text>("Button " + std::to_string(i)).fontSize = 26;
        }
        for (int i = 0; i < 10; ++i) {
            eng::GameObject& s = UiBox(scene, "slider" + std::to_string(i), &canvas,
                                       {60.0f + (i % 2) * 500, 600.0f + (i / 2) * 70}, {420, 30});
            s.AddComponent<eng::Image>().color = Color(0.2f, 0.2f, 0.2f);
            eng::GameObject& fill = UiBox(scene, "fill", &s, {0, 0}, {420, 30});
            fill.AddComponent<eng::Image>().color = Color(0.3f, 0.8f, 0.3f);
            // The handle is 50 high on a slider of 30; starting at -10 puts its middle at 15, the
            // slider's own middle.
            eng::GameObject& handle = UiBox(scene, "handle", &s, {0, -10}, {50, 50});
            handle.AddComponent<eng::Image>(eng::Sprite::FromPicture(art[i]));
            auto& slider = s.AddComponent<eng::Slider>();
            slider.SetFillRect(&fill);
            slider.SetHandleRect(&handle);
            slider.SetValue(i / 10.0f);
        }
        for (int i = 0; i < 10; ++i) {
            eng::GameObject& t = UiBox(scene, "toggle" + std::to_string(i), &canvas,
                                       {60.0f + i * 100, 1000.0f}, {70, 70});
            t.AddComponent<eng::Image>().color = Color::White();
            eng::GameObject& mark = UiBox(scene, "mark", &t, {10, 10}, {50, 50});
            mark.AddComponent<eng::Image>().color = Color(0.1f, 0.5f, 0.1f);
            auto& toggle = t.AddComponent<eng::Toggle>();
            toggle.SetCheckmark(&mark);
            toggle.SetIsOn(i % 2 == 0);
        }
        eng::GameObject& panel = UiBox(scene, "panel", &canvas, {40, 120}, {1000, 400});
        panel.AddComponent<eng::Image>().color = Color(0, 0, 0, 0.5f);
        // The mask gives the rows something to be cut by. Row i starts at 340 - 60 * i: rows 0 to
        // 5 lie inside the panel, row 6 (-20 to 30) crosses its lower edge, and rows 7 to 19 are
        // wholly below it.
        panel.AddComponent<eng::RectMask>();
        for (int i = 0; i < 20; ++i) {
            eng::GameObject& row =
                UiBox(scene, "row" + std::to_string(i), &panel, {20, 340.0f - i * 60}, {960, 50});
            auto& text = row.AddComponent<eng::Text>("Item number " + std::to_string(i) +
                                                     " with a longer description to wrap");
            text.fontSize = 30;
            text.alignment = eng::TextAnchor::MiddleLeft;
        }
        // Must come last, since Step uses the road and the moving pictures. It also means that a
        // first Render straight after construction sees a scene that has already run a frame.
        Step();
    }
    void Step() {
        engine.Step(1.0 / 60.0);
        // A hundredth of the texture per step, so the road rolls through one whole tile every 100
        // steps.
        road->material().mainTextureOffset.y += 0.01f;
        // At 0.02 a step a picture crosses from -5 to 5 in about 500 steps, then starts again at
        // the left.
        for (eng::Transform* t : moving)
            t->localPosition.x = t->localPosition.x > 5 ? -5 : t->localPosition.x + 0.02f;
    }
};

// Nearest sample at or below the quantile, without interpolation: for 40 samples and q = 0.99,
// 0.99 * 39 = 38.61 picks index 38, the second slowest. The vector is taken by value so that
// sorting leaves the caller's order alone. It must not be empty, because size() - 1 would wrap
// around.
double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * (v.size() - 1))];
}

void BM_DrawBusyFrame(benchmark::State& state) {
    BusyScene scene;
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i) {  // warm the raster caches, as a running game has them
        frame.Render(scene.engine, 540, 960);
        scene.Step();
    }
    std::vector<double> ms;
    for (auto _ : state) {
        // Each frame is timed by hand because the library reports a mean over the iterations,
        // while the quantiles need every single sample.
        const auto start = std::chrono::steady_clock::now();
        frame.Render(scene.engine, 540, 960);
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        // Stepping after the measurement gives the next Render a changed scene, so it does not
        // redraw an identical one.
        scene.Step();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The first frame of a scene: every picture rasterized (what a scene load or a resize costs).
void BM_DrawFirstFrame(benchmark::State& state) {
    BusyScene scene;
    std::vector<double> ms;
    for (auto _ : state) {
        // A new renderer each time starts without anything an earlier one had cached; the scene is
        // shared and not stepped, so every iteration draws the same frame. Building and destroying
        // the renderer falls outside the two clock readings, though the library's own time
        // includes it.
        eng::platform::FrameRenderer frame;
        const auto start = std::chrono::steady_clock::now();
        frame.Render(scene.engine, 540, 960);
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
}
// The count is fixed, so the quantiles always rest on 40 samples.
BENCHMARK(BM_DrawFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
