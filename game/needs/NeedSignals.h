#pragma once
// Says what the pet needs: a meter at 20 or below pulses and turns red on the display, and while
// the pet idles awake it shows, every few seconds, a thought bubble with the picture of its most
// pressing need (food, toilet, bed, play). It only reads the meters; nothing stored changes.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

namespace eng {
class Image;
}
class NeedMeter;

class NeedSignals : public eng::Component<NeedSignals> {
  public:
    // A meter at or below this is pressing.
    static constexpr float pressingAt = 20.0f;
    // The bubble shows this long, then stays away the pause before it shows again.
    static constexpr double bubbleSeconds = 2.5;
    static constexpr double bubblePause = 4.0;
    // One pulse of a pressing meter, in seconds, and how much it grows at its peak.
    static constexpr double pulseSeconds = 0.8;
    static constexpr float pulseGrowth = 0.12f;

    // The needs in the order the meters are listed: hunger, happiness, toilet, sleep.
    enum class Need { food, play, toilet, bed };
    static const char* NeedName(Need need);

    // Scene values, per need: the display's meter (scaled by the pulse) and its bar's fill
    // (turned red), and the bubble's picture of the need (one shown at a time).
    struct MeterLook {
        eng::ObjectRef meter;
        eng::Image* fill = nullptr;
        eng::Color normal = eng::Color::White();
        eng::ObjectRef bubbleIcon;
    };
    std::array<MeterLook, 4> looks;
    eng::ObjectRef bubble;  // the thought bubble above the pet's head
    eng::Color pressingColor = eng::Color::White();

    // The most pressing need (the lowest meter at or below pressingAt; on a tie the first in
    // the order above), if any.
    std::optional<Need> MostPressing() const;
    // The need the bubble shows now, if it is shown.
    std::optional<Need> shownNeed() const { return shown_; }

    void Update() override;
    void OnDisable() override;

  private:
    static NeedMeter* MeterOf(Need need);
    // The pet is awake, idling in view and no panel or mode is in the way.
    static bool PetIdles();
    void ShowBubble(std::optional<Need> need);
    void ShowMeters(double now);

    std::optional<Need> shown_;
    double cycleStart_ = -1.0;  // when the current show-and-pause cycle began
};
