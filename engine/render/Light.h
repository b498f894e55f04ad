#pragma once
// A light as plain state: on or off (the component's enabled flag), its colour, intensity and
// reach. The software renderer does no lighting of its own; a game shows a light's effect with
// its own pictures (a lamp's glow) that read this state. The scene's ambient light intensity
// lives in RenderSettings.
#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace eng {

class Light : public Component<Light> {
  public:
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;  // world units

    // On: enabled on an active object.
    bool IsLit() const;
};

// Scene-wide lighting values, kept for the whole process as an engine's scene settings are.
struct RenderSettings {
    static inline float ambientIntensity = 1.0f;
};

}  // namespace eng
