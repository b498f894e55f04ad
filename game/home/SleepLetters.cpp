// The sleeping pet's Z letters: the room manager's repeated call "Slip" makes one every 0.7 s
// while the pet sleeps in the bedroom; stopping the sleep effect cancels it and removes them.
#include "engine/core/Scene.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"

namespace {
constexpr double kLetterEvery = 0.7;
// Where a letter appears: a little up and right of the middle of the sleeping pet's head, wherever
// the pose puts it (lying or sitting), in front of the bed.
constexpr glm::vec3 kHeadMiddle{0.0f, 0.6f, 0.0f};   // in the head's own units
constexpr glm::vec3 kFromTheHead{0.3f, 0.8f, 0.0f};  // world units
constexpr float kLetterZ = -1.5f;
// Without a head (a pet built without its rig), above its origin.
constexpr glm::vec3 kAboveThePet{0.55f, 1.9f, 0.0f};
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
    const eng::GameObject* head = Character->FindChild("Rig/Head");
    glm::vec3 at = head ? head->transform.TransformPoint(kHeadMiddle) + kFromTheHead
                        : Character->transform.GetPosition() + kAboveThePet;
    at.z = kLetterZ;
    z.transform.SetPosition(at);
    z.SetActive(true);
}
