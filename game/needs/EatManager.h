#pragma once
#include "game/needs/NeedMeter.h"

// The hunger meter. Food raises it by its restore amount plus one point; a new feeding during a
// rise adds to the bound and restarts the rise.
class EatManager : public eng::ComponentOf<EatManager, NeedMeter> {
  public:
    // The rising sequence last started; kept so that a new feeding can restart it.
    eng::SequenceHandle incValueCoroutine;

    void IncEatValue(int incVal);
    void DecEatValue();

    // Tells the pet whether it is hungry (parameter "Food").
    void Update() override;

  protected:
    void OnRiseEnd() override { incValue = 0.0f; }

  private:
    // A rise has been started at least once (the handle "is set", even after its end).
    bool riseStarted_ = false;
};
