#pragma once
// Wardrobe mode: dressing the pet. The wardrobe furniture opens, the wardrobe canvas replaces
// the everyday controls and the player taps the pet's outfit slots (hats, glasses, eyes,
// clothes, fur: containers tagged "wardrobe-container") to browse, buy and select with the item
// panel of the arrangement mode. Leaving puts every slot back to its selected variant and saves
// the selections. Eye cycling tries the eye variants on directly, unsaved.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/core/GameManager.h"
#include "game/economy/Item.h"

namespace eng {
class Animator;
}

class WardrobeMenager : public GameManager<WardrobeMenager> {
  public:
    WardrobeMenager();

    // The wardrobe mode is on.
    bool isActiveWarderobe = false;

    const ItemList* _eyesList = nullptr;  // the catalogue's eye variants
    std::int32_t _eyesCNT = -1;           // the eye variant eye cycling shows; -1 before the first
    std::int32_t _eyesCNTMax = 0;         // eye variants, recounted at each change of mode

    // --- scene values --------------------------------------------------------------------
    eng::MaterialPtr leftEye;
    eng::MaterialPtr rightEye;
    eng::ObjectRef WardrobeCanvas;
    eng::ObjectRef ExitWardrobeMode;
    eng::ObjectRef PlayerUI;
    eng::ObjectRef EnterArrangementMode;
    eng::ObjectRef EnterWardrobeMode;
    eng::ObjectRef MiniGames;
    eng::ObjectRef ArrangementPanel;
    eng::Animator* WarderobeAnim = nullptr;  // the wardrobe furniture ("warderobe" opens it)

    // --- operations ----------------------------------------------------------------------
    void Startup() override;
    // The wardrobe icon: the furniture opens, and a second later the mode starts.
    void OpenWardrobe();
    void WardrobeMode(bool isActive);
    void CicleEyes();

    void OnApplicationFocus(bool hasFocus) override;

  private:
    eng::Sequence OpenAfterAnimation();
};
