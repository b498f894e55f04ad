// The sleeping pet's Z letters: the room manager's repeated call "Slip" makes one every 0.7 s
// while the pet sleeps in the bedroom; stopping the sleep effect cancels it and removes them.
#include "engine/core/Scene.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"

namespace {
constexpr double kLetterEvery = 0.7;
// Where a letter appears, from the pet's origin (between its feet), in world units.
constexpr glm::vec3 kAboveThePet{0.55f, 1.9f, -1.5f};
}  // namespace

void RoomManager::StartZ() {
    const bool awake = Managers::Player() && Managers::Player()->isAwake;
    if (awake || !isShown(Rooms::BedRoom)) {
        Cancel();
        return;
    }
    if (!IsInvoking("Slip")) InvokeRepeating("Slip", 0.0, kLetterEvery);
}

void RoomManager::Slip() {
    if (!ZLetter || !Character) return;
    eng::GameObject& z = scene().Instantiate(*ZLetter, BedRoom.get());
    z.name = "ZZZ";
    z.tag = "ZZZ";
    z.transform.SetPosition(Character->transform.GetPosition() + kAboveThePet);
    z.SetActive(true);
}
