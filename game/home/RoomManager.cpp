#include "game/home/RoomManager.h"

RoomManager::RoomManager() = default;

void RoomManager::Startup() {
    setStatus(ManagerStatus::Started);
}

bool RoomManager::isShown(Rooms room) const {
    const eng::ObjectRef* r = nullptr;
    switch (room) {
        case Rooms::LivingRoom:
            r = &livingRoom;
            break;
        case Rooms::Kitchen:
            r = &Kitchen;
            break;
        case Rooms::WC:
            r = &WC;
            break;
        case Rooms::BedRoom:
            r = &BedRoom;
            break;
        case Rooms::Supermarket:
            r = &Supermarket;
            break;
    }
    return r && *r && (*r)->activeSelf();
}

void RoomManager::goToLivingRoom() {}
void RoomManager::goToKitchen() {}
void RoomManager::goToWC() {}
void RoomManager::goToBedRoom() {}
void RoomManager::goToSupermarket() {}
void RoomManager::SaveLastRoom() {}
void RoomManager::LoadLastRoom() {}
eng::Sequence RoomManager::LoadLastRoom1(float) {
    co_return;
}
eng::Sequence RoomManager::nePrikazujInterstital() {
    co_return;
}
eng::Sequence RoomManager::Sacekaj() {
    co_return;
}
void RoomManager::DestroyZEf() {}
void RoomManager::Cancel() {}
void RoomManager::OnEnable() {}
void RoomManager::OnDisable() {}
void RoomManager::OnApplicationFocus(bool) {}
void RoomManager::FixedUpdate() {}
void RoomManager::StopSleepEffect() {}
void RoomManager::PlacePet(const glm::vec3&) {}
void RoomManager::TurnPet(const glm::vec3&) {}
void RoomManager::ScalePet(const glm::vec3&) {}
void RoomManager::PlayPetState(const char*) {}
void RoomManager::PlayClip(const eng::ClipPtr&) {}
void RoomManager::ShowOnlyRoom(Rooms) {}
void RoomManager::ShowOnlyHighlight(const eng::ObjectRef&) {}
void RoomManager::SetRoomButtons(bool, bool, bool, bool) {}
void RoomManager::AskInterstitial(const char*) {}
