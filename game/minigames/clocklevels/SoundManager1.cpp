/*
 * Plays a clip once over the effects source, and stays silent when sound is off or something is
 * unset.
 */
#include "game/minigames/clocklevels/SoundManager1.h"

#include "engine/audio/AudioSource.h"
#include "game/minigames/clocklevels/GameManagerData.h"

namespace clocklevels {

void SoundManager1::PlayAudio(const eng::ClipPtr& clip) {
    if (!gameData || !gameData->sound || !audioSound || !clip) return;
    audioSound->PlayOneShot(clip);
}

}  // namespace clocklevels
