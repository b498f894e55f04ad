/*
 * Opens the home scene by whichever comes first, the timer set in Start or a press seen in Update,
 * while the back key loads the start scene. Without a logo or the tween subsystem only the fade is
 * skipped.
 */
#include "game/core/SpalshScreen.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr int kStartScene = 0;
constexpr int kHomeScene = 1;
}  // namespace

SpalshScreen::SpalshScreen() {
    // Start passes this same string to Invoke, so the two must stay equal.
    Expose("OpenHome", &SpalshScreen::OpenHome);
}

void SpalshScreen::Start() {
    Invoke("OpenHome", kOpenAfter);
    if (auto* tweens = engine().GetSubsystem<eng::Tweens>(); tweens && logo)
        tweens->FadeTo(*logo, 1.0f, kFadeSeconds);
    eng::Screen::SetNeverSleep(true);
}

void SpalshScreen::Update() {
    eng::Input* input = eng::Input::Find(engine());
    if (!input) return;
    if (input->GetMouseButton(0)) OpenHome();
    if (input->GetBackKey()) engine().scenes().LoadScene(kStartScene);
}

void SpalshScreen::OpenHome() {
    engine().scenes().LoadScene(kHomeScene);
}
