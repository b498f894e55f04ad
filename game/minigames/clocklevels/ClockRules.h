#pragma once
// The figures the clock game plays by, shared by the scene and by the level check: the view,
// the hands' turning rates, the point's speed and the sizes that decide a hit.
namespace clocklevels::rules {

// The camera shows y -5..5; landscape at 16:9, so x -8.89..8.89.
inline constexpr float kHalfHeight = 5.0f;
inline constexpr float kAspect = 16.0f / 9.0f;
inline constexpr float kHalfWidth = kHalfHeight * kAspect;

// A hand turns at kHandSpeed times a factor drawn from kSpeedLow..kSpeedHigh degrees a second.
inline constexpr float kHandSpeed = 4.0f;
inline constexpr float kSpeedLow = 30.0f;
inline constexpr float kSpeedHigh = 45.0f;

// The point's flight, units per second, and its own radius.
inline constexpr float kPointSpeed = 5.0f;
inline constexpr float kPointRadius = 0.14f;

// A clock's picture is one unit across at scale 1: its trigger's radius is half its scale.
inline constexpr float kClockRadiusAtScale1 = 0.5f;

// Clocks of a level stay inside this part of the view (the top strip holds the time and score).
inline constexpr float kFieldHalfWidth = 7.6f;
inline constexpr float kFieldTop = 3.2f;
inline constexpr float kFieldBottom = -4.0f;

}  // namespace clocklevels::rules
