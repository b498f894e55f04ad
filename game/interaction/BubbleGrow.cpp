#include "game/interaction/BubbleGrow.h"

#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/fx/SeededRandom.h"

ENG_STATIC_RESET(BubbleGrow) {
    BubbleGrow::ResetSerial();
}

void BubbleGrow::Start() {
    // Each bubble its own size, the same ones every run.
    eng::SeededRandom random(0xB0B + ++serial_);
    targetScale = random.Range(6.0f, 11.5f);
}

void BubbleGrow::Update() {
    if (done_) return;
    grown_ += static_cast<float>(time().deltaTime());
    const float share = std::min(grown_ / kSwellSeconds, 1.0f);
    glm::vec3& s = transform().localScale;
    // Swell only: water may already be shrinking it.
    const float want = targetScale * share;
    if (s.x < want) s = glm::vec3(want);
    if (share >= 1.0f) done_ = true;
}
