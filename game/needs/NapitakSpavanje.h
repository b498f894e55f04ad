#pragma once
// The sleep potion panel, offered when the sleep meter runs low: the potion fills the meter at
// once, for a rewarded video (whatever the video does) or for 70 coins.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class NapitakSpavanje : public eng::Component<NapitakSpavanje> {
  public:
    static constexpr int kPrice = 70;

    eng::ObjectRef Napitak1;  // the panel (scene value)

    NapitakSpavanje();
    // Opens the panel over the room.
    void KupljenNapitak();
    // The potion for a video.
    void Yes();
    // Closes the panel.
    void No();
    // The potion for coins; with too few coins only the display comes back.
    void KupljenNapitakPare();

  private:
    void FillSleep();
    void CloseToLivingRoom();
};
