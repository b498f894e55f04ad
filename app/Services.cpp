#include "app/Services.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/MicrophoneBackend.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/WavFileMicrophone.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/host/SimulatedHost.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/tween/Tweens.h"
#include "game/host/SimulatedPhone.h"

std::string CheckServiceFiles(const Options& options) {
    if (!options.micFile) return {};
    // The caller prints the one line; the loader's own log line would repeat it.
    eng::SetLogToStderr(false);
    std::string error;
    const bool readable = eng::LoadWav(*options.micFile, &error) != nullptr;
    eng::SetLogToStderr(true);
    return readable ? std::string() : "--mic-file: " + error;
}

void AddServices(eng::Engine& engine, const Options& options) {
    // Frame start: host answers reach the scene, the microphone captures.
    if (options.host == "none")
        engine.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
    else
        engine.AddSubsystem<eng::HostBridge>(
            std::make_unique<eng::SimulatedHost>(SimulatedPhoneTable()));

    std::unique_ptr<eng::MicrophoneBackend> mic;
    if (options.micFile) {
        mic = std::make_unique<eng::WavFileMicrophone>(*options.micFile);
    } else {
        eng::LogInfo("no microphone: the pet will not hear anything");
        mic = std::make_unique<eng::NoMicrophone>();
    }
    engine.AddSubsystem<eng::Microphone>(std::move(mic));

    // Fixed steps: both physics worlds.
    engine.AddSubsystem<eng::Physics2D>();
    engine.AddSubsystem<eng::Physics3D>();

    // After the update: tweens, then the animation state machines.
    engine.AddSubsystem<eng::Tweens>();
    engine.AddSubsystem<eng::AnimationSystem>();

    // Late phase: sound is mixed; headless runs have no sound card and keep it silent.
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    eng::LogInfo("no sound card: running silent");
    engine.AddSubsystem<eng::NullAudioOutput>(mixer);
}
