#pragma once
// Easing curves: each maps the share of a tween's time that has passed (0..1) to the share of the
// way travelled. Every curve gives exactly 0 at 0 and 1 at 1; the Back curves overshoot between.
namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);

// The shake of a punch at time share t: starts and ends at 0, first swings towards +1, then
// swings back and forth `vibrato` more times while it dies down linearly. Swings to the far side
// are scaled by `elasticity` (0: never passes the start, 1: as far as the near side).
float PunchOffset(float t, int vibrato, float elasticity);

}  // namespace eng
