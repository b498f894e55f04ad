/*
 * Asks the host about the microphone and shows the result as one of two icons. MicControl sends
 * the question, and IzASo_Mikrofon, exposed by name, takes the state as text.
 */
#include "game/talking/MicrophoneAgain.h"

#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Image.h"

MicrophoneAgain::MicrophoneAgain() {
    Expose("MicControl", &MicrophoneAgain::MicControl);
    Expose("IzASo_Mikrofon", &MicrophoneAgain::IzASo_Mikrofon);
}

void MicrophoneAgain::MicControl() {
    eng::LogInfo("Mikrofonnnn");
    // A refused call throws and ends this step.
    eng::HostBridge::Current().Call("ProveriMikrofon", "");
}

void MicrophoneAgain::IzASo_Mikrofon(const std::string& ProveriMikrofon) {
    // Any text other than "1" or "0" leaves the icon unchanged.
    if (ProveriMikrofon == "1") {
        if (miccon) miccon->sprite = Radi;
        eng::LogInfo("Radi");
    } else if (ProveriMikrofon == "0") {
        if (miccon) miccon->sprite = NeRadi;
        eng::LogInfo("NeRadi");
    }
}
