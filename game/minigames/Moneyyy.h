#pragma once
// The coin relay, one in every mini-game scene: every frame it copies the game's coin counter
// into `Money`, which the home scene's coin manager pays when it starts. It also keeps the
// value saved until it is paid ("MoneyUnpaid"), so that coins earned in a game that was closed
// before going home are paid on the next start.
#include <cstdint>

#include "engine/core/Behaviour.h"

class Moneyyy : public eng::Component<Moneyyy> {
  public:
    // The coins of the current mini-game visit.
    static inline std::int32_t Money = 0;
    // `Money` has been paid to the balance; set by the home scene, cleared by the next relay
    // step, so that the home scene entered again within its first second pays nothing more.
    static inline bool MoneyPaid = false;

    Moneyyy() { Expose("VoidDeleteMoney", &Moneyyy::VoidDeleteMoney); }

    // The relay step, late in the frame so that this frame's coins are copied before a scene
    // load requested in it.
    void LateUpdate() override;
    // Money = 0, "MoneyCircle" = 0 and a flush.
    void VoidDeleteMoney();

  private:
    std::int32_t savedUnpaid_ = -1;  // the value last saved under "MoneyUnpaid"
};
