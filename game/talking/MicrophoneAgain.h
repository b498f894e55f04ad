#pragma once
// The microphone check, on the object the host answers ("MicrophoneAgain"): a button asks the
// host whether the microphone works; the answer IzASo_Mikrofon("1" / "0") shows the working or
// the failing icon.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
}

class MicrophoneAgain : public eng::Component<MicrophoneAgain> {
  public:
    // Scene values: the two icons and the image that shows one of them.
    eng::SpritePtr Radi;
    eng::SpritePtr NeRadi;
    eng::Image* miccon = nullptr;

    MicrophoneAgain();

    void MicControl();
    void IzASo_Mikrofon(const std::string& ProveriMikrofon);
};
