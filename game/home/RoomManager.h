#pragma once
#include "game/core/GameManager.h"
#include "game/home/Rooms.h"

// Room navigation, the back key and the blocking panels of the home scene.
class RoomManager : public GameManager<RoomManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }

    // The bedroom is the current room.
    bool isInBedRoom() const { return isInBedRoom_; }
    // A blocking panel (quit, gift, sleep potion) is up.
    bool OpenPause = false;

    Rooms currentRoom() const { return currentRoom_; }

  private:
    bool isInBedRoom_ = false;
    Rooms currentRoom_ = Rooms::LivingRoom;
};
