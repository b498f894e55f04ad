#pragma once
#include "game/core/ManagerStatus.h"

// What every manager of the home scene offers the registry.
class IGameManager {
  public:
    virtual ~IGameManager() = default;
    virtual ManagerStatus status() const = 0;
    // Prepares the manager and sets its status.
    virtual void Startup() = 0;
};
