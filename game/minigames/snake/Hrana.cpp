#include "game/minigames/snake/Hrana.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/minigames/snake/GameManagers.h"

namespace snake {

void Hrana::OnTriggerEnter2D(const eng::Collision& collision) {
    eng::GameObject* other = collision.other;
    if (!other || other->IsDestroyed()) return;
    if (!std::string_view(other->name).starts_with("FoodPrefab")) return;
    GameManagers::ate = true;
    scene().SendMessage("GameManager", "Spawn");
    scene().SendMessage("GameManager", "Dodaj");
    // Switched off too, so that nothing meets it again in the frame before it is removed.
    other->SetActive(false);
    scene().Destroy(other);
}

}  // namespace snake
