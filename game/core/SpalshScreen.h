#pragma once
// A plain splash: it fades a logo in and opens the home scene after 2 s or at the first touch.
// The start scene carries Loading instead; this one is kept for scenes that want a plain splash.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class SpalshScreen : public eng::Component<SpalshScreen> {
  public:
    static constexpr double kOpenAfter = 2.0;
    static constexpr double kFadeSeconds = 1.0;

    // The logo picture.
    eng::ObjectRef logo;

    SpalshScreen();
    void Start() override;
    void Update() override;
    // Opens the home scene.
    void OpenHome();
};
