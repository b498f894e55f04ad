#pragma once
// A service that the engine drives at fixed points of the frame (see Behaviour.h for the order).
// Services are registered on the Engine and run in registration order.
namespace eng {

class Engine;

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    // Phase 1: platform events, input, queued host answers.
    virtual void BeginFrame(Engine&) {}
    // Phase 3, once per fixed step, before FixedUpdate: the physics step and its hooks.
    virtual void FixedStep(Engine&, double /*dt*/) {}
    // Phase 5: after every Update (tweens, animation).
    virtual void AfterUpdate(Engine&) {}
    // Phase 7: after LateUpdate (audio mixing).
    virtual void LateFrame(Engine&) {}
    // Phase 10: after destruction and scene loads (drawing).
    virtual void EndFrame(Engine&) {}
    // A scene was just loaded (objects built and woken).
    virtual void SceneLoaded(Engine&, int /*sceneNumber*/) {}
    // Instead of a whole frame while the application has no focus (the game is paused): for the
    // services that can bring the focus back, such as a replayed script.
    virtual void PausedFrame(Engine&) {}
    // The engine is shutting down: after the quit hooks and after the objects were removed.
    virtual void Shutdown(Engine&) {}
};

}  // namespace eng
