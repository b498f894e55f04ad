#pragma once
// The engine services of one run, added in the order their frame phases need.
#include <string>

#include "app/Options.h"

namespace eng {
class Engine;
}

// Checks the options' files before the game starts; returns an empty string or a one-line error.
std::string CheckServiceFiles(const Options& options);
// Host bridge, microphone, physics, tweens, animation, audio mixing and the headless sound output.
void AddServices(eng::Engine& engine, const Options& options);
