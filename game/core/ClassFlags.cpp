// One reset for every class-level flag that the game's parts share, so that each test (and each
// fresh engine) starts from the values a new process has.
#include "engine/core/StaticReset.h"
#include "game/core/Loading.h"
#include "game/host/adsVanta.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Xylophone.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/colourcircle/Picker.h"
#include "game/talking/AudioVisualizer.h"
#include "game/talking/MicControlC.h"
#include "game/talking/MicrophoneInput.h"
#include "game/talking/MikControl.h"
#include "game/talking/PremisijeZaTalkinga.h"

ENG_STATIC_RESET(SharedClassFlags) {
    PlayGuitar::isOpen = false;
    Xylophone::IsOpenXyl = false;
    MiniGames::OpenMiniPanel = false;
    MikControl::udarac = false;
    MikControl::isSpeaking = false;
    MikControl::MicControlIcon = false;
    AudioVisualizer::Record_can = false;
    AudioVisualizer::IsRecording = false;
    PremisijeZaTalkinga::hasRecPremission = false;
    MicControlC::SoundSave = 0.0f;
    MicControlC::Instance = nullptr;
    MicrophoneInput::Jacina = 0.0f;
    MicrophoneInput::FREKVENCIJA = 0.0f;
    adsVanta::IMA_rewardVideo = false;
    Moneyyy::Money = 0;
    colourcircle::Picker::CoinsNumber = 0;
    Loading::isFocus1 = false;
}
