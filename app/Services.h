#pragma once
// The engine services of one run, added in the order their frame phases need.
#include <string>

#include "app/Options.h"

namespace eng {
class Engine;
}

#include <memory>
#include <vector>

#include "app/Script.h"
#include "engine/audio/WavStream.h"

// Reads the options' files before the game starts: the script's actions (none without
// --script) and the --audio-out file opened for writing, or a one-line error.
struct ServiceFiles {
    std::vector<ScriptAction> script;
    std::unique_ptr<eng::WavStreamWriter> audioOut;
    std::string error;
};
ServiceFiles ReadServiceFiles(const Options& options);
// Script, input, host bridge, microphone, physics, tweens, animation, audio mixing and the headless
// sound output.
void AddServices(eng::Engine& engine, const Options& options, std::vector<ScriptAction> script);
// Writes what the mixer plays into the --audio-out file (after AddServices).
void AddAudioOut(eng::Engine& engine, std::unique_ptr<eng::WavStreamWriter> writer);
