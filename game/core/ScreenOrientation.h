#pragma once
// The orientation a scene asks the window (or phone) for.
enum class Orientation { Portrait, Landscape };

class ScreenOrientation {
  public:
    static void LockPortrait() { requested_ = Orientation::Portrait; }
    static void LockLandscape() { requested_ = Orientation::Landscape; }
    static Orientation requested() { return requested_; }

  private:
    static inline Orientation requested_ = Orientation::Portrait;
};
