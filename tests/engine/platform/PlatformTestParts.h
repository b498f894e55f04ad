#pragma once
// A small scene for drawing tests: an orthographic camera over a grey background showing 10 x
// ~17.8 world units, a red square picture in the middle, and on a canvas a blue button with a
// label and a text near the top.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace platformtest {

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_.empty())
            unsetenv(name_.c_str());
        else
            setenv(name_.c_str(), old_.c_str(), 1);
    }

  private:
    std::string name_;
    std::string old_;
};

inline const eng::Color kBackground = eng::Color::FromHex(0x808080);
inline const eng::Color kSquare = eng::Color::FromHex(0xff0000);
inline const eng::Color kButton = eng::Color::FromHex(0x2060e0);

inline eng::PicturePtr SquarePicture(const std::string& name, eng::Color color) {
    return eng::MakePicture(name, {100, 100}, [color](eng::Painter& p) {
        p.Rectangle(0, 0, 100, 100);
        p.Fill(color);
    });
}

struct DrawScene {
    eng::Engine engine;
    eng::Camera* camera = nullptr;
    eng::PictureRenderer* square = nullptr;
    eng::Button* button = nullptr;
    eng::Image* buttonImage = nullptr;
    eng::Text* title = nullptr;

    DrawScene() {
        eng::Screen::Reset();
        eng::Scene& scene = engine.scene();
        eng::GameObject& cam = scene.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform.SetPosition({0, 0, -10});
        camera = &cam.AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 960.0f / 108.0f;  // 54 pixels per world unit at 540x960
        camera->backgroundColor = kBackground;

        // 2 x 2 world units = 108 x 108 pixels around the centre (270, 480).
        eng::GameObject& sq = scene.CreateObject("Square");
        square = &sq.AddComponent<eng::PictureRenderer>(SquarePicture("square", kSquare),
                                                        glm::vec2(2.0f, 2.0f));

        eng::GameObject& canvas = eng::CreateCanvas(scene, "Canvas");
        // The button: 400 x 160 canvas units (200 x 80 pixels) at the bottom centre.
        eng::GameObject& b = eng::CreateUiObject(scene, "PlayButton", &canvas);
        auto* r = b.GetComponent<eng::UiRect>();
        r->anchorMin = r->anchorMax = {0.5f, 0.0f};
        r->pivot = {0.5f, 0.0f};
        r->sizeDelta = {400, 160};
        r->SetAnchoredPosition({0, 100});
        buttonImage = &b.AddComponent<eng::Image>();
        buttonImage->color = kButton;
        button = &b.AddComponent<eng::Button>();
        eng::GameObject& label = eng::CreateUiObject(scene, "PlayLabel", &b);
        label.GetComponent<eng::UiRect>()->StretchToParent();
        label.AddComponent<eng::Text>("Play").color = eng::Color::White();

        // A black title across the top: 1000 x 200 canvas units below the top edge.
        eng::GameObject& t = eng::CreateUiObject(scene, "Title", &canvas);
        auto* tr = t.GetComponent<eng::UiRect>();
        tr->anchorMin = tr->anchorMax = {0.5f, 1.0f};
        tr->pivot = {0.5f, 1.0f};
        tr->sizeDelta = {1000, 200};
        tr->SetAnchoredPosition({0, -40});
        title = &t.AddComponent<eng::Text>("Hello");
        title->fontSize = 120;
        title->color = eng::Color::Black();
        title->bold = true;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0 / 60.0);
    }
};

// Colours within a small tolerance per channel (anti-aliasing and rounding).
inline bool Near(const eng::Color& a, const eng::Color& b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Counts the pixels where two frames differ (-1 when their sizes do).
inline int Differences(const eng::platform::FrameRenderer& a,
                       const eng::platform::FrameRenderer& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.stride() != b.stride()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(a.data() + y * a.stride());
        const auto* rb = reinterpret_cast<const std::uint32_t*>(b.data() + y * b.stride());
        for (int x = 0; x < a.width(); ++x)
            n += ra[x] != rb[x];
    }
    return n;
}

}  // namespace platformtest
