/*
 * Starts an endless linear yoyo scale tween on its own button, or does nothing when there is no
 * tween subsystem.
 */
#include "game/minigames/tapjump/PlayButtonTween.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace tapjump {

void PlayButtonTween::Start() {
    auto* tweens = engine().GetSubsystem<eng::Tweens>();
    if (!tweens) return;
    tween = tweens->ScaleTo(gameObject(), {1.06f, 1.06f, 0.0f}, 0.5)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace tapjump
