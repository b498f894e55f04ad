#pragma once
// Arrangement mode: furnishing the rooms. Entering hides the everyday controls, moves the pet
// aside and shows the current room's arrangement canvas, whose controls tap the room's item
// containers. The shared item panel shows the tapped variant's title, price and unlock level;
// the player buys it (also before its unlock level, at a raised price) and selects it. Leaving
// puts every container back to its selected variant and saves the selections.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace eng {
class Animator;
class AudioSource;
class Text;
}  // namespace eng
class InstantiateItems;

class ArrangementManager : public GameManager<ArrangementManager> {
  public:
    ArrangementManager();

    // The arrangement mode is on.
    bool isActiveArrangment = false;
    // A purchase happened since it was last cleared (0 or 1).
    std::int32_t Buyed = 0;

    InstantiateItems* _lastInstanciateItemsUsed = nullptr;
    std::int32_t _itemPrice = 0;
    std::int32_t _itemUnlockLevel = 0;
    std::int32_t MoneyZaGore = 0;  // the catalogue price: the base of the early price

    // --- scene values: the item panel --------------------------------------------------------
    eng::Text* itemTitle = nullptr;
    eng::Text* itemPriceText = nullptr;
    eng::Text* itemUnlockLevelText = nullptr;
    eng::ObjectRef buyButton;
    eng::ObjectRef selectButton;
    eng::ObjectRef levelUnlockDisplay;
    eng::ObjectRef lockImage;
    eng::ObjectRef BuyNowButton;
    eng::ObjectRef BuyNowPanel;
    eng::Text* TekstLevel = nullptr;  // the unlock level on the early-purchase panel
    eng::Text* PareText = nullptr;    // the early price
    eng::ObjectRef arrangementPanel;

    // --- scene values: the mode's objects ----------------------------------------------------
    eng::ObjectRef enterArrangementButton;
    eng::ObjectRef exitArrangementButton;
    eng::Animator* ArangmentIcon = nullptr;  // the brush icon's animation ("klikCetka")
    eng::ObjectRef playerUI;
    eng::ObjectRef shower;
    eng::ObjectRef foodCanvas;
    eng::ObjectRef Sapun;
    eng::ObjectRef Hrana1;
    eng::ObjectRef Hrana2;
    eng::ObjectRef Hrana3;
    eng::ObjectRef NAPITCI;
    eng::ObjectRef EnterWardrobeMode;
    eng::ObjectRef Guitar;
    eng::ObjectRef MiniGames;
    eng::ObjectRef character;

    // --- scene values: sounds on the Global source --------------------------------------------
    eng::AudioSource* Global = nullptr;
    eng::ClipPtr Select;
    eng::ClipPtr ImaPare;   // bought
    eng::ClipPtr NemaPare;  // cannot buy
    eng::ClipPtr Next;      // arrows

    // --- operations ----------------------------------------------------------------------
    void Startup() override;
    // The brush icon: its animation plays, and a second later the mode starts.
    void EnterArangment();
    void ArrangementMode(bool isActive);
    void CallNextItem();
    void CallPreviousItem();
    void BuyItem();
    void SelectItem();
    void OpenBuyNow();
    void Close();
    void SetDisplayText(const std::string& title, std::int32_t price, std::int32_t unlockLevel);

    void OnApplicationFocus(bool hasFocus) override;

    // The player's level (1 when the level manager is missing).
    static std::int32_t PlayerLevel();
    // The early price of a variant: its price plus a quarter of the price for every level it is
    // out of reach, truncated. 90 at level 3 for level 6: 90 + 270 / 4 = 157.
    static std::int32_t EarlyPrice(std::int32_t price, std::int32_t unlockLevel,
                                   std::int32_t playerLevel);

  private:
    eng::Sequence EnterAfterIcon();
    void PlayClip(const eng::ClipPtr& clip);
    void ShowPetInRoom();
};
