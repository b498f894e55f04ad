/*
 * Resets the ambient intensity to 1 and equates lit with active and enabled.
 */
#include "engine/render/Light.h"

#include "engine/core/StaticReset.h"

ENG_STATIC_RESET(RenderSettings) {
    eng::RenderSettings::ambientIntensity = 1.0f;
}

namespace eng {

bool Light::IsLit() const {
    return isActiveAndEnabled();
}

}  // namespace eng
