/*
 * Sets portrait orientation once at the start and fixes the camera's aspect at 9 / 16 = 0.5625,
 * when a camera is present.
 */
#include "game/minigames/cardodge/Kamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace cardodge {

void Kamera::Start() {
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
    if (auto* camera = gameObject().GetComponent<eng::Camera>()) camera->SetAspect(width / height);
}

}  // namespace cardodge
