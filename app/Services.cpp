#include "app/Services.h"

#include <fstream>
#include <sstream>

#include "app/ScriptPlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioFileOutput.h"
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
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/tween/Tweens.h"
#include "game/host/HostObjects.h"
#include "game/host/SimulatedPhone.h"

namespace {
// The mixer's rate: every clip and capture of the game is 44100 Hz.
constexpr int kOutputRate = 44100;
}  // namespace

ServiceFiles ReadServiceFiles(const Options& options) {
    ServiceFiles files;
    if (options.micFile) {
        // The caller prints the one line; the loader's own log line would repeat it.
        eng::SetLogToStderr(false);
        std::string error;
        const bool readable = eng::LoadWav(*options.micFile, &error) != nullptr;
        eng::SetLogToStderr(true);
        if (!readable) {
            files.error = "--mic-file: " + error;
            return files;
        }
    }
    if (options.audioOut) {
        std::string error;
        files.audioOut = eng::WavStreamWriter::Open(*options.audioOut, kOutputRate, 2, &error);
        if (!files.audioOut) {
            files.error = "--audio-out: " + error;
            return files;
        }
    }
    if (options.script) {
        std::ifstream in(*options.script, std::ios::binary);
        if (!in) {
            files.error = "--script: cannot read '" + *options.script + "'";
            return files;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = ParseScript(text.str(), *options.script);
        if (auto* e = std::get_if<ScriptError>(&parsed)) {
            files.error = "--script: " + e->message;
            return files;
        }
        files.script = std::move(std::get<std::vector<ScriptAction>>(parsed));
    }
    return files;
}

namespace {

// Presses find world objects through both physics worlds.
void AddPhysicsPickers(eng::Engine& engine, eng::Input& input) {
    eng::Physics3D* world3 = engine.GetSubsystem<eng::Physics3D>();
    eng::Physics2D* world2 = engine.GetSubsystem<eng::Physics2D>();
    input.AddPicker([world3](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
        auto hit = world3->Raycast(ray.origin, ray.direction);
        if (!hit) return std::nullopt;
        return eng::PickHit{hit->object, hit->distance};
    });
    input.AddPicker([world2](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
        auto hit = world2->Pick(ray.origin, ray.direction);
        if (!hit) return std::nullopt;
        return eng::PickHit{hit->object, hit->distance};
    });
}

}  // namespace

void AddServices(eng::Engine& engine, const Options& options, std::vector<ScriptAction> script) {
    // Frame start: the script feeds the input, which routes presses; host answers reach the
    // scene; the microphone captures.
    if (!script.empty()) engine.AddSubsystem<ScriptPlayer>(std::move(script));
    eng::Input& input = engine.AddSubsystem<eng::Input>();
    eng::HostBridge& bridge =
        options.host == "none"
            ? engine.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>())
            : engine.AddSubsystem<eng::HostBridge>(
                  std::make_unique<eng::SimulatedHost>(SimulatedPhoneTable([&engine] {
                      auto* mic = engine.GetSubsystem<eng::Microphone>();
                      return mic && !mic->devices().empty();
                  })));
    bridge.SetAcceptedAnswers(HostObjects::AcceptedAnswers());

    // A window gives the microphone its live capture devices; headless runs hear nothing, unless
    // a sound file is the microphone.
    std::unique_ptr<eng::MicrophoneBackend> mic;
    if (options.micFile) {
        mic = std::make_unique<eng::WavFileMicrophone>(*options.micFile);
    } else {
        // The home scene's level monitor says once that there is no capture device.
        mic = std::make_unique<eng::NoMicrophone>();
    }
    engine.AddSubsystem<eng::Microphone>(std::move(mic));

    // Fixed steps: both physics worlds.
    engine.AddSubsystem<eng::Physics2D>();
    engine.AddSubsystem<eng::Physics3D>();
    AddPhysicsPickers(engine, input);

    // After the update: tweens, then the animation state machines.
    engine.AddSubsystem<eng::Tweens>();
    engine.AddSubsystem<eng::AnimationSystem>();

    // Sound is mixed in the late phase; a window plays it, a headless run keeps it silent.
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>(eng::AudioMixer::Settings{kOutputRate});
    // The game's sounds (about a fifth of a second of synthesis) are made once the player first
    // touches it: a pet left alone makes only the tune it plays.
    mixer.MakeClipsOnceInUse([&input] { return input.playerActions() > 0; });
    if (options.headless) {
        eng::LogInfo("headless: running silent");
        // Nothing reads what this speaker heard: it throws the sound away unmade.
        engine.AddSubsystem<eng::NullAudioOutput>(mixer, 0);
    }
}

void AddAudioOut(eng::Engine& engine, std::unique_ptr<eng::WavStreamWriter> writer) {
    auto* mixer = engine.GetSubsystem<eng::AudioMixer>();
    if (!mixer || !writer) return;
    eng::LogInfo("writing what the speakers play to " + writer->path());
    engine.AddSubsystem<eng::AudioFileOutput>(*mixer, std::move(writer));
}
