#pragma once
// A scene with one canvas on a 1080x1920 screen (scale 1: canvas units are pixels) and helpers
// to make widgets and to press, drag and release through the router.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventRouter.h"
#include "engine/ui/UiRect.h"

namespace uitest {

class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StaticReset::ResetAll();
        eng::Screen::SetSize(1080, 1920);
        canvas = &eng::CreateCanvas(engine.scene(), "Canvas");
    }
    void TearDown() override { eng::Screen::Reset(); }

    // An object with a rect whose centre is at `centre` (canvas units from the parent's
    // bottom-left corner),
    // placed under `parent` (the canvas when null), with an Image unless told otherwise.
    eng::GameObject& Box(const std::string& name, glm::vec2 centre, glm::vec2 size,
                         eng::GameObject* parent = nullptr, bool image = true) {
        eng::GameObject& o = eng::CreateUiObject(engine.scene(), name, parent ? parent : canvas);
        eng::UiRect& r = *o.GetComponent<eng::UiRect>();
        r.anchorMin = r.anchorMax = {0.0f, 0.0f};
        r.sizeDelta = size;
        r.SetAnchoredPosition(centre);  // from the parent's bottom-left corner
        if (image) o.AddComponent<eng::Image>();
        return o;
    }

    void Tap(glm::vec2 p) {
        router.PointerDown(engine.scene(), p);
        router.PointerUp(engine.scene(), p);
    }
    // Press at `from`, move to `to` in `steps` moves, release there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5) {
        router.PointerDown(engine.scene(), from);
        for (int i = 1; i <= steps; ++i)
            router.PointerMove(engine.scene(), from + (to - from) * (float(i) / steps));
        router.PointerUp(engine.scene(), to);
    }
    static glm::vec2 CentreOf(eng::GameObject& o) {
        return o.GetComponent<eng::UiRect>()->ScreenRect().center();
    }

    eng::Engine engine;
    eng::GameObject* canvas = nullptr;
    eng::UiEventRouter router;
};

}  // namespace uitest
