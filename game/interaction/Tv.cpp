/*
 * Plays the television's clip at half volume when pressed. Arrangement mode, an open mini-game
 * panel and the wardrobe each block it, and a missing manager counts as its mode being off.
 */
#include "game/interaction/Tv.h"

#include "engine/audio/AudioSource.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/minigames/MiniGames.h"

void Tv::OnPointerDown() {
    const ArrangementManager* arrangement = Managers::Arrangement();
    const WardrobeMenager* wardrobe = Managers::Wardrobe();
    if (arrangement && arrangement->isActiveArrangment) return;
    if (MiniGames::OpenMiniPanel) return;
    if (wardrobe && wardrobe->isActiveWarderobe) return;
    if (!MusicLive) return;
    MusicLive->SetClip(Anim_1);
    MusicLive->volume = 0.5f;
    MusicLive->Play();
}
