#pragma once
// On each foam bubble: a new bubble (made at a local scale of 0.07) swells to its own size in a
// quarter of a second, so the foam builds up as the soap is rubbed. Sizes vary from bubble to
// bubble; the water's shrinking takes over from whatever size a bubble has reached.
#include <cstdint>

#include "engine/core/Behaviour.h"

class BubbleGrow : public eng::Component<BubbleGrow> {
  public:
    static constexpr float kSwellSeconds = 0.25f;
    float targetScale = 9.0f;  // local scale the bubble swells to

    static void ResetSerial() { serial_ = 0; }
    void Start() override;
    void Update() override;

  private:
    static inline std::uint64_t serial_ = 0;  // bubbles made so far, for their sizes
    float grown_ = 0.0f;                      // seconds of swelling so far
    bool done_ = false;
};
