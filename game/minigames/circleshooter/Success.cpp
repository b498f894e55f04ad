/*
 * Ends the game when something reaches a catch zone: it is destroyed, the clip plays and the
 * restart panel, hidden by Start, opens.
 */
#include "game/minigames/circleshooter/Success.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace circleshooter {

void Success::Start() {
    if (Restart) Restart->SetActive(false);
}

void Success::OnTriggerEnter2D(const eng::Collision& collision) {
    if (!collision.other) return;
    scene().Destroy(collision.other);
    if (Pogodi && Zvuk) Pogodi->PlayOneShot(Zvuk);
    if (Restart) Restart->SetActive(true);
}

}  // namespace circleshooter
