#pragma once
#include "engine/core/GameObject.h"
#include "game/needs/NeedMeter.h"

// The toilet meter. A visit to the toilet raises it; the end of that rise gets the pet off the
// toilet and flushes.
class WCManager : public eng::ComponentOf<WCManager, NeedMeter> {
  public:
    // The urine stream shown while the pet pees (scene value).
    eng::ObjectRef Pisaj;
    // The pet sits on the toilet.
    bool numberTwo = false;

    // Sets the bound of the rise (a running rise keeps going with the new bound).
    void IncWCValue(float val);
    void DecWCValue();

    // Tells the pet whether it needs the toilet (parameter "Wc").
    void Update() override;

  protected:
    void OnRiseStart() override;
    void BeforeRiseStep() override;
    void OnRiseEnd() override;
    void OnFallStart() override;
    void OnFallEnd() override;

  private:
    void EndToiletVisit();
};
