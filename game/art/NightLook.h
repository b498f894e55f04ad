#pragma once
// Components that show bedtime and bath time in the drawing.
//
// LightGlow: on a glow picture, drawn only while its light is on (the lamp's halo and pool).
// NightRoom: on the bedroom; while the scene's ambient light is low (the pet asleep) the window
//   shows the moonlit night sky, and over the night shade the window and its moonlight stay bright.
// FloatingLetter: on a sleeping pet's Z: it rises, sways, swells and fades, then is gone.
// CurtainSlide: on the shower curtain; in its state machine's open and close states it slides to
//   its open or closed place.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Animator;
class Light;
class Renderer;
}  // namespace eng

namespace art {

class LightGlow : public eng::Component<LightGlow> {
  public:
    eng::Light* light = nullptr;
    void LateUpdate() override;
};

class NightRoom : public eng::Component<NightRoom> {
  public:
    // Below this ambient intensity the room is drawn by night.
    static constexpr float kNightBelow = 0.5f;
    eng::Renderer* dayWindow = nullptr;
    eng::Renderer* nightWindow = nullptr;
    eng::ObjectRef moonOverShade;  // the bright window over the night shade
    static bool IsNight();
    void LateUpdate() override;
    void OnDisable() override;
};

class FloatingLetter : public eng::Component<FloatingLetter> {
  public:
    float lifetime = 2.4f;
    float riseSpeed = 0.55f;  // world units per second
    void Start() override;
    void Update() override;

  private:
    float age_ = 0.0f;
    glm::vec3 from_{0.0f};
};

class CurtainSlide : public eng::Component<CurtainSlide> {
  public:
    float openX = -3.3f;
    float closedX = -2.64f;
    float speed = 2.0f;  // world units per second
    void Awake() override;
    void Update() override;

  private:
    eng::Animator* anim_ = nullptr;
};

}  // namespace art
