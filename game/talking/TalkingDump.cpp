/*
 * Gathers the state of the voice repeat, the level monitor, the permission and the microphone
 * check into one JSON object under "talking". Flags come straight from the classes' statics, the
 * rest from components looked up in the scene. A missing component gives a default and not a
 * missing key, so readers find the same keys in every scene.
 */
#include "game/talking/TalkingDump.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/talking/AudioVisualizer.h"
#include "game/talking/MicControlC.h"
#include "game/talking/MicrophoneAgain.h"
#include "game/talking/MicrophoneInput.h"
#include "game/talking/MikControl.h"
#include "game/talking/PremisijeZaTalkinga.h"

void DumpTalkingState(eng::Engine& engine, nlohmann::json& out) {
    nlohmann::json t = nlohmann::json::object();
    t["MicControlIcon"] = MikControl::MicControlIcon;
    t["isSpeaking"] = MikControl::isSpeaking;
    t["udarac"] = MikControl::udarac;
    t["Record_can"] = AudioVisualizer::Record_can;
    t["IsRecording"] = AudioVisualizer::IsRecording;
    t["Jacina"] = MicrophoneInput::Jacina;
    t["hasRecPremission"] = PremisijeZaTalkinga::hasRecPremission;
    t["soundSave"] = MicControlC::SoundSave;
    const MikControl* mik = engine.scene().FindComponent<MikControl>(true);
    t["VremeJACE"] = mik ? mik->VremeJACE : 0;
    t["cyclesStarted"] = mik ? mik->cyclesStarted() : 0;
    t["cyclesPlayed"] = mik ? mik->cyclesPlayed() : 0;
    const auto* mixer = engine.GetSubsystem<eng::AudioMixer>();
    const auto db = mixer ? mixer->GetFloat(eng::AudioMixer::kMasterVolume) : std::nullopt;
    // No mixer or no value becomes JSON null, which cannot be mistaken for 0 dB, an unchanged
    // level.
    t["masterVolumeDb"] = db ? nlohmann::json(*db) : nlohmann::json();
    const MicrophoneInput* input = engine.scene().FindComponent<MicrophoneInput>(true);
    t["microphone"] = input ? input->microphone : std::string();
    t["microphones"] = input ? input->options : std::vector<std::string>{};
    // The microphone check's icon: "works", "fails", or "unknown" before any answer.
    std::string check = "unknown";
    if (const MicrophoneAgain* again = engine.scene().FindComponent<MicrophoneAgain>(true);
        again && again->miccon) {
        // An icon that is not set is never compared, since an empty one would equal an empty image
        // and report a result. Were both icons the same sprite, "fails" would win as the later
        // test.
        if (again->Radi && again->miccon->sprite == again->Radi) check = "works";
        if (again->NeRadi && again->miccon->sprite == again->NeRadi) check = "fails";
    }
    t["microphoneCheck"] = check;
    out["talking"] = std::move(t);
}
