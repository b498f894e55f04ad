/*
 * Forwards a tap to the scene's MiniGames, whose guard decides the outcome.
 */
#include "game/minigames/ConsoleTap.h"

#include "engine/core/Scene.h"
#include "game/minigames/MiniGames.h"

void ConsoleTap::OnPointerDown() {
    if (MiniGames* console = scene().FindComponent<MiniGames>()) console->OnPointerDown();
}
