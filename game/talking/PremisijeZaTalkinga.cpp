/*
 * Holds the recording permission in a static flag and keeps the microphone controls and the voice
 * repeat in step with it. Awake reads the current state from the host and, when the permission is
 * not held, schedules a request. The request does not wait for a result: the answer comes in later
 * through GivePremissionToRecordAudioFromAS, which settles the flag, the controls and the repeat
 * together.
 */
#include "game/talking/PremisijeZaTalkinga.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostCall.h"
#include "game/talking/MikControl.h"

namespace {
constexpr const char* kRequest = "RequestAudioRecordingPremission";

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

PremisijeZaTalkinga::PremisijeZaTalkinga() {
    // The method that asks is static, so the name is bound to a member that forwards to it.
    Expose("AskForRecordingPremission", &PremisijeZaTalkinga::AskLater);
    Expose("turnOnMicObjects", &PremisijeZaTalkinga::turnOnMicObjects);
    Expose("turnOffMicObjects", &PremisijeZaTalkinga::turnOffMicObjects);
    Expose("GivePremissionToRecordAudioFromAS",
           &PremisijeZaTalkinga::GivePremissionToRecordAudioFromAS);
}

void PremisijeZaTalkinga::Awake() {
    bool held = false;
    try {
        held = eng::HostBridge::Of(engine()).HasAudioRecordingPremission();
    } catch (const eng::HostCallError& e) {
        // The failed call ends this step: the controls stay as built and nothing is asked.
        eng::LogError(std::string("recording permission: ") + e.what());
        return;
    }
    hasRecPremission = held;
    if (!held) {
        turnOffMicObjects();
        // The string has to match the name exposed in the constructor.
        Invoke("AskForRecordingPremission", kAskDelay);
        MikControl::MicControlIcon = false;
        eng::LogInfo("NemaPermisiju");
    } else {
        turnOnMicObjects();
        MikControl::MicControlIcon = true;
        eng::LogInfo("ImaPermisiju");
        hasRecPremission = true;
    }
}

// Being static, it can be called without an instance, as the microphone toggle does. When the
// permission is held it enables the repeat but does not touch the visibility of the controls.
void PremisijeZaTalkinga::AskForRecordingPremission() {
    if (hasRecPremission) {
        MikControl::MicControlIcon = true;
        return;
    }
    eng::LogInfo("NemaPermisija   TRAZI u AS");
    try {
        eng::HostBridge::Current().Call(kRequest);
    } catch (const eng::HostCallError& e) {
        eng::LogError(std::string("recording permission request failed: ") + e.what());
        hasRecPremission = false;
    }
}

void PremisijeZaTalkinga::Show(bool shown) {
    for (const eng::ObjectRef& o : microphoneObjects)
        if (o) o->SetActive(shown);
}

void PremisijeZaTalkinga::turnOnMicObjects() {
    Show(true);
    MikControl::MicControlIcon = true;
}

void PremisijeZaTalkinga::turnOffMicObjects() {
    Show(false);
    MikControl::MicControlIcon = false;
}

void PremisijeZaTalkinga::GivePremissionToRecordAudioFromAS(const std::string& itsBool) {
    // Only the letter case is evened out: "TRUE" is accepted, but " true" with a space falls
    // through to the warning and changes nothing.
    const std::string answer = Lower(itsBool);
    if (answer == "true") {
        eng::LogInfo("Dodelio permisiju  Testttttttt");
        hasRecPremission = true;
        turnOnMicObjects();
        MikControl::MicControlIcon = true;
    } else if (answer == "false") {
        eng::LogInfo("Nije Dodelio permisiju  Testttttttt");
        hasRecPremission = false;
        turnOffMicObjects();
        MikControl::MicControlIcon = false;
    } else {
        eng::LogWarning("recording permission: '" + itsBool + "' is not True or False");
    }
}
