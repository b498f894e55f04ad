/*
 * Turns mouse input into quarter turns of a target object. Update records the press position,
 * hands press and release to Swipe, then runs TurnTarget and SetToggles. NextScreen and
 * PreviousScreen change only the wanted state, the angle Screen and the face index ScreenpOZ, and
 * must move both together. The toggles therefore switch at once, while the visible turn catches up
 * over later frames.
 */
#include "game/host/ScrollerInterStitial.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"

namespace {
// The signed shortest way from `from` to `to`, degrees in -180..180.
float DeltaAngle(float from, float to) {
    // fmod keeps the sign and stays within 360 either way, so one correction is enough: from 350
    // to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
void SetOn(eng::Toggle* t, bool on) {
    if (t) t->SetIsOn(on);
}
}  // namespace

ScrollerInterStitial::ScrollerInterStitial() {
    Expose("NextScreen", &ScrollerInterStitial::NextScreen);
    Expose("PreviousScreen", &ScrollerInterStitial::PreviousScreen);
}

void ScrollerInterStitial::NextScreen() {
    // Screen is never wrapped, so four steps forward reach 360; DeltaAngle compares whole turns as
    // equal.
    Screen += 90.0f;
    ScreenpOZ = (ScreenpOZ + 1) % 4;
}

void ScrollerInterStitial::PreviousScreen() {
    Screen -= 90.0f;
    // Adding 3 steps back without a negative remainder: face 0 gives 3, where (0 - 1) % 4 would
    // give -1.
    ScreenpOZ = (ScreenpOZ + 3) % 4;
}

void ScrollerInterStitial::Swipe(glm::vec2 from, glm::vec2 to) {
    firstPressPos = from;
    secondPressPos = to;
    const glm::vec2 d = to - from;
    // Normalizing a zero vector would divide by zero; currentSwipe keeps its last value here.
    if (glm::length(d) <= 0.0f) return;  // a tap is no swipe
    currentSwipe = glm::normalize(d);
    // The direction has length 1, so a move of (-30, 40) gives x = -0.6 and turns nothing.
    if (currentSwipe.x < -0.8f)
        NextScreen();
    else if (currentSwipe.x > 0.0f)
        PreviousScreen();
}

void ScrollerInterStitial::Update() {
    if (eng::Input* input = eng::Input::Find(engine())) {
        if (input->GetMouseButtonDown(0)) firstPressPos = input->mousePosition();
        if (input->GetMouseButtonUp(0)) Swipe(firstPressPos, input->mousePosition());
    }
    TurnTarget();
    SetToggles();
}

void ScrollerInterStitial::TurnTarget() {
    if (!Target) return;
    // Kept here: read back from a turn of 90 degrees about x, the angles would be ambiguous.
    const float now = angle_;
    const float step = kTurnSpeed * static_cast<float>(time().frameDeltaTime);
    const float d = DeltaAngle(now, Screen);
    // Landing exactly on Screen prevents swinging around it: with 2 degrees left and a step of 3,
    // the angle becomes Screen. A frame of 0.02 s allows 3 degrees, so a quarter takes about 0.6
    // s.
    angle_ = std::abs(d) <= step ? Screen : now + (d > 0 ? step : -step);
    Target->transform.SetLocalEulerAngles(
        {90.0f, angle_, static_cast<float>(time().frameDeltaTime)});
}

void ScrollerInterStitial::SetToggles() {
    SetOn(Object1, ScreenpOZ == 0);
    SetOn(Object2, ScreenpOZ == 1);
    SetOn(Object3, ScreenpOZ == 2);
    SetOn(Object4, ScreenpOZ == 3);
}
