#include "game/interaction/StrokaTekstura.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "game/interaction/Stroksi.h"

float StrokaTekstura::Strength(int level) {
    if (level >= kShowBelow) return 0.0f;
    // Just below 40 the lines are faint (0.2); they grow to the strongest at 0.
    const float share = static_cast<float>(kShowBelow - std::max(level, 0)) / kShowBelow;
    return 0.2f + (kStrongest - 0.2f) * share;
}

void StrokaTekstura::Update() {
    if (dirt == nullptr || stink == nullptr) return;
    const float a = Strength(dirt->level);
    // Transparent rather than hidden, so the lines fade in as the pet gets dirtier.
    stink->SetAlpha(a);
    stink->SetEnabled(a > 0.0f);
}
