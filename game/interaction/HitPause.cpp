#include "game/interaction/HitPause.h"

#include "game/talking/MikControl.h"

namespace talking {

eng::Sequence Stop() {
    MikControl::udarac = true;
    co_await eng::WaitSeconds(kHitPauseSeconds);
    MikControl::udarac = false;
}

}  // namespace talking
