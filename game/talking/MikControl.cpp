#include "game/talking/MikControl.h"

#include "game/talking/AudioVisualizer.h"

void MikControl::stopzasobe() {
    // Whatever cycle was running is dropped, and a pending request to start one with it.
    isSpeaking = false;
    AudioVisualizer::Record_can = false;
    AudioVisualizer::IsRecording = false;
    ++resets_;
}
