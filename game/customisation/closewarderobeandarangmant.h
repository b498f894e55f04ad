#pragma once
// The control that leaves the customisation modes: first the wardrobe, then the arrangement.
// The back key's handling and the quit dialog reach the same two switches.
#include "engine/core/Behaviour.h"

class closewarderobeandarangmant : public eng::Component<closewarderobeandarangmant> {
  public:
    closewarderobeandarangmant();
    // The control's operation (bound to the two leave buttons).
    void Close();
    // The same for code that has no control at hand (the back key): leaves the wardrobe, then
    // the arrangement, of the home scene's managers.
    static void LeaveModes();
};
