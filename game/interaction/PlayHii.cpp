/*
 * Passes a state entry on to the sound player on tmp, if there is one.
 */
#include "game/interaction/PlayHii.h"

#include "game/interaction/CharacterSoundPlayer.h"

void PlayHii::OnStateEnter(eng::Animator&, const eng::AnimatorState&) {
    if (!tmp) return;
    if (auto* voice = tmp->GetComponent<CharacterSoundPlayer>()) voice->PlayAnim_1();
}
