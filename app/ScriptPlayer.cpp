/*
 * Replays the sorted actions on the running engine: each frame first ends a back-key hold that is
 * due, then moves the current drag on, then runs the actions whose time has come. Pointer actions
 * share pointer_, kept in bottom-left screen space: a press sets it, a drag starts from it and
 * moves it, and a release happens there. Drags and key holds last over several frames, so they are
 * kept as state until they end.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenPosition.h"
#include "engine/render/Screen.h"

namespace {
std::string Where(const ScriptAction& a) {
    return "script line " + std::to_string(a.line) + ": ";
}
}  // namespace

void ScriptPlayer::BeginFrame(eng::Engine& engine) {
    // Script times are real seconds: they go on while the game is paused without focus.
    const double now = engine.time().realtimeSinceStartup;
    // Comes before this frame's actions, so a new back action due now presses a key already
    // released and sets its own end time.
    if (backUntil_ && now + 1e-9 >= *backUntil_) {
        if (auto* input = eng::Input::Find(engine)) input->InjectKey(eng::kBackKey, false);
        backUntil_.reset();
    }
    // Moves before the due actions run, so a release in this frame lets go at the drag's latest
    // position, not the previous frame's.
    StepDrag(engine, now);
    // A long frame may make several actions due; they all run now, in list order.
    while (next_ < actions_.size() && actions_[next_].at <= now + 1e-9)
        Run(engine, actions_[next_++]);
}

std::optional<glm::vec2> ScriptPlayer::Resolve(eng::Engine& engine, const ScriptAction& a) {
    // Flips y: on a screen 960 high, a point 100 from the top becomes 860 from the bottom.
    if (!a.target.object)
        return glm::vec2(a.target.point.x,
                         static_cast<float>(eng::Screen::height()) - a.target.point.y);
    // Looked up when the action runs, so a script can name objects that appear during the session.
    // A missing one costs a warning and this action; the script goes on.
    eng::GameObject* object = engine.scene().Find(*a.target.object);
    if (!object) {
        eng::LogWarning(Where(a) + "no active object named '" + *a.target.object + "'");
        return std::nullopt;
    }
    auto point = eng::ScreenPositionOf(*object);
    if (!point) eng::LogWarning(Where(a) + "'" + *a.target.object + "' is not on the screen");
    return point;
}

void ScriptPlayer::StepDrag(eng::Engine& engine, double now) {
    if (!drag_) return;
    auto* input = eng::Input::Find(engine);
    // The share of the way covered: a drag from 3.1 over 0.5 s is at 0.5 when the time is 3.35. A
    // duration of 0 gives 1 at once and avoids dividing by zero.
    double t =
        drag_->duration > 0 ? std::clamp((now - drag_->start) / drag_->duration, 0.0, 1.0) : 1.0;
    pointer_ = drag_->from + (drag_->to - drag_->from) * static_cast<float>(t);
    if (input) input->MovePointer(pointer_);
    if (t >= 1.0) drag_.reset();
}

void ScriptPlayer::Run(eng::Engine& engine, const ScriptAction& a) {
    using Kind = ScriptAction::Kind;
    auto* input = eng::Input::Find(engine);
    switch (a.kind) {
        case Kind::Tap:
        case Kind::Press: {
            auto p = Resolve(engine, a);
            if (!p || !input) return;
            // An unfinished drag would pull the pointer away from the new press on the next frame.
            drag_.reset();
            pointer_ = *p;
            input->SetPointer(true, pointer_);
            if (a.kind == Kind::Tap) input->SetPointer(false, pointer_);
            return;
        }
        case Kind::Drag: {
            auto p = Resolve(engine, a);
            if (!p) return;
            // Timed from the scripted moment, not from this frame, so a late frame does not delay
            // the drag's end.
            drag_ = Drag{pointer_, *p, a.at, a.duration};
            StepDrag(engine, engine.time().realtimeSinceStartup);
            return;
        }
        case Kind::Release:
            drag_.reset();
            if (input) input->SetPointer(false, pointer_);
            return;
        case Kind::Back:
            if (!input) return;
            // This frame's release check has already run, so even the shortest hold keeps the key
            // down until a later frame.
            input->InjectKey(eng::kBackKey, true);
            // Held for the given time, or released at the next frame.
            backUntil_ =
                a.duration > 0 ? a.at + a.duration : engine.time().realtimeSinceStartup + 1e-6;
            return;
        case Kind::FocusLost:
            engine.SetFocus(false);
            return;
        case Kind::FocusGained:
            engine.SetFocus(true);
            return;
        case Kind::Quit:
            engine.RequestQuit();
            return;
        case Kind::Permission: {
            // The simulated phone's dialog; any other host has none to answer.
            auto* bridge = engine.GetSubsystem<eng::HostBridge>();
            auto* host = bridge ? bridge->hostAs<eng::SimulatedHost>() : nullptr;
            if (!host || !host->AnswerPermission(a.allow))
                eng::LogWarning(Where(a) + "no permission dialog is up to answer");
            return;
        }
        case Kind::Call: {
            eng::GameObject* object = engine.scene().Find(a.object);
            if (!object) {
                eng::LogWarning(Where(a) + "no active object named '" + a.object + "'");
                return;
            }
            // Null marks a call written without an argument.
            const std::string* arg = a.argument ? &*a.argument : nullptr;
            eng::RunGuarded(Where(a) + "call", a.operation.c_str(),
                            [&] { engine.scene().SendMessageTo(*object, a.operation, arg); });
            return;
        }
    }
}
