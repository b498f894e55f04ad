#pragma once
#include "game/needs/NeedMeter.h"

// The sleep meter. It falls while the pet is awake and rises while it sleeps; the switching
// operations stop one sequence before they start the other.
class SleepManager : public eng::ComponentOf<SleepManager, NeedMeter> {
  public:
    // Sleep rises for as long as the pet sleeps, not by a fixed amount: a save keeps the value
    // reached, and the time away adds the rest.
    float PendingRise() const override { return 0.0f; }

    // Scene value: seconds per point the pet rests while the game is closed with it asleep; 0
    // uses decSpeed (it then rests at the pace it tires).
    float restSpeedAway = 0.0f;
    // The interval of the fall and rise while away: restSpeedAway when set, else decSpeed.
    float AwaySpeed(bool asleep) const {
        return asleep && restSpeedAway > 0.0f ? restSpeedAway : decSpeed;
    }

    // Stops the fall and starts the rise (unless a rise was started since the last fall).
    void IncSleepValue();
    // Stops the sleep effect and the rise, and starts the fall (unless one was started since
    // the last rise).
    void DecSleepValue();
    // Falls while the pet is awake, rises while it sleeps; stores "isAwake".
    void IncDecSleepValue();

    // Tells the pet whether it is sleepy (parameter "Spavaj"); a full meter in the bedroom ends
    // the sleep display.
    void Update() override;

  protected:
    void AfterFallStep() override;

  private:
    // The sleeping pet's Z letters go and the room manager's pending repeated calls end.
    void StopSleepEffect();

    // The handles are "set" from their start until a switching operation clears them, even if
    // the sequence has ended by itself meanwhile.
    bool riseHandleSet_ = false;
    bool fallHandleSet_ = false;
};
