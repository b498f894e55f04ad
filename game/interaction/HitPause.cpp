#include "game/interaction/HitPause.h"

#include "engine/core/Scene.h"
#include "game/talking/MikControl.h"

namespace talking {

eng::Sequence Stop() {
    MikControl::udarac = true;
    co_await eng::WaitSeconds(kHitPauseSeconds);
    MikControl::udarac = false;
}

}  // namespace talking

namespace interaction {
namespace {
void Send(eng::Scene& scene, const char* operation) {
    // A missing voice repeat is logged by the message itself; the touch has done its part.
    try {
        scene.SendMessage(kVoiceRepeatObject, operation);
    } catch (const eng::SceneMessageError&) {
    }
}
}  // namespace

void Stop(eng::Scene& scene) {
    Send(scene, kHitPauseOperation);
}

void Hit(eng::Scene& scene) {
    Send(scene, kHitOperation);
}

}  // namespace interaction
