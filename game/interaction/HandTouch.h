#pragma once
// A hand: the pet defends itself at once, and 2 s later scratch marks appear on the screen in
// the living room and the toilet room. The scratch image's own object carries NovoGrebanje.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class HandTouch : public eng::Component<HandTouch> {
  public:
    // The scratch marks (scene value).
    eng::ObjectRef Grebe;

    void OnPointerDown() override;
    // Waits, then shows the scratch marks where the room has them.
    eng::Sequence Grebanje(float time);
};

// The scratch marks hide when they are made and when their animation ends ("GrebeDestroy").
// Each time they are shown their animation (an animator on the same object) starts over.
class NovoGrebanje : public eng::Component<NovoGrebanje> {
  public:
    NovoGrebanje();
    // The scratch marks (scene value; this component's own object when not set).
    eng::ObjectRef Grebe;

    void Awake() override;
    void OnEnable() override;
    void GrebeDestroy();
};
