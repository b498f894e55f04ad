#include "game/minigames/snake/DestroyZmija.h"

#include "engine/core/GameObject.h"
#include "game/minigames/snake/GameManagers.h"

namespace snake {

void DestroyZmija::Start() {
    // Segments made during play start too; the panel of a lost game stays shown.
    if (Restart && !(game && game->dead())) Restart->SetActive(false);
}

void DestroyZmija::OnTriggerEnter2D(const eng::Collision& collision) {
    eng::GameObject* other = collision.other;
    if (!other || other->tag != kHeadTag) return;
    other->SetActive(false);
    if (Restart) Restart->SetActive(true);
    if (game) game->HeadLost();
}

}  // namespace snake
