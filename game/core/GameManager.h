#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/IGameManager.h"

// Base of the home scene's managers: a component that keeps its status in a field of its own,
// readable by everyone and set only by the manager itself.
template <class Derived>
class GameManager : public eng::Component<Derived>, public IGameManager {
  public:
    ManagerStatus status() const override { return status_; }

  protected:
    void setStatus(ManagerStatus s) { status_ = s; }

  private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
