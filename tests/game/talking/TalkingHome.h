#pragma once
// The real home scene with a scripted microphone, a mixer and a scripted host that grants (or
// not) the recording permission.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/ScriptedMicrophone.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Toggle.h"
#include "game/core/Managers.h"
#include "game/core/PrefsKeys.h"
#include "game/economy/DatabaseManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/GameScenes.h"
#include "game/talking/AudioVisualizer.h"
#include "game/talking/MicrophoneInput.h"
#include "game/talking/MikControl.h"

namespace talking_test {

inline constexpr const char* kPermissionQuery = "HasAudioRecordingPremission";

class TalkingHome : public ::testing::Test {
  protected:
    explicit TalkingHome(std::vector<std::string> devices = {"Built-in"}) {
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
        eng::Engine& e = h.engine();
        host = e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::ScriptedHost>())
                   .hostAs<eng::ScriptedHost>();
        mic = new eng::ScriptedMicrophone(std::move(devices));
        microphone = &e.AddSubsystem<eng::Microphone>(std::unique_ptr<eng::MicrophoneBackend>(mic));
        mixer = &e.AddSubsystem<eng::AudioMixer>();
        e.AddSubsystem<eng::NullAudioOutput>(*mixer);
        RegisterGameScenes(e.scenes());
    }

    // A later run in the living room, the pet awake; the permission held unless told otherwise.
    void StartHome(bool permission = true) {
        host->SetQueryResult(kPermissionQuery, permission);
        h.store().SetInt(PrefsKeys::firstLaunch, 1);
        h.store().SetInt(PrefsKeys::isAwake, 1);
        h.engine().LoadSceneNow(SceneNumbers::Home);
        h.Seconds(0.2);
        // A cared-for pet: every meter well above the needy 10.
        const PlayerManager& p = *Managers::Player();
        for (NeedMeter* meter : {static_cast<NeedMeter*>(p.eat), static_cast<NeedMeter*>(p.play),
                                 static_cast<NeedMeter*>(p.wc), static_cast<NeedMeter*>(p.sleep)})
            meter->value = 80.0f;
    }

    // The microphone hears a 300 Hz tone of this amplitude from now on (0: silence).
    void Speak(float amplitude, double hertz = 300.0) {
        mic->SetSignal([amplitude, hertz](double t) {
            return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * t));
        });
    }

    MikControl& repeat() { return *h.Get<MikControl>("MikrofonPonavljac"); }
    std::string petState() { return Managers::Player()->anim->GetCurrentStateName(); }
    bool Shown(const std::string& name) { return h.Find(name) && h.Find(name)->activeSelf(); }

    eng::testing::Harness h;
    eng::ScriptedHost* host = nullptr;
    eng::ScriptedMicrophone* mic = nullptr;
    eng::Microphone* microphone = nullptr;
    eng::AudioMixer* mixer = nullptr;
};

}  // namespace talking_test
