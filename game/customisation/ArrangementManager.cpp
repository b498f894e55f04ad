/*
 * Runs the furnishing mode and the purchases made in it. ArrangementMode switches the scene
 * between its everyday and furnishing objects, and the panel's arrow, buy and select actions go to
 * the container held in _lastInstanciateItemsUsed. That container answers through SetDisplayText,
 * which sets the price and unlock level BuyItem tests, so the panel must be filled before a
 * purchase. A selection stays in memory until ArrangementMode(false) has the containers save it,
 * while a purchase is saved at once.
 */
#include "game/customisation/ArrangementManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/customisation/InstantiateItems.h"
#include "game/customisation/ItemContainers.h"
#include "game/customisation/ItemResources.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/LevelManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"

namespace {

// Scene values may be unset; these helpers then do nothing, so their callers need no test of their
// own.
void Show(const eng::ObjectRef& o, bool value) {
    if (o) o->SetActive(value);
}
void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}
void PlacePet(const eng::ObjectRef& pet, const glm::vec3& position) {
    if (pet) pet->transform.SetPosition(position);
}
void PlayPet(const char* state) {
    if (PlayerManager* player = Managers::Player())
        if (player->anim) player->anim->Play(state);
}

}  // namespace

ArrangementManager::ArrangementManager() {
    Expose("EnterArangment", &ArrangementManager::EnterArangment);
    Expose("CallNextItem", &ArrangementManager::CallNextItem);
    Expose("CallPreviousItem", &ArrangementManager::CallPreviousItem);
    Expose("BuyItem", &ArrangementManager::BuyItem);
    Expose("SelectItem", &ArrangementManager::SelectItem);
    Expose("OpenBuyNow", &ArrangementManager::OpenBuyNow);
    Expose("Close", &ArrangementManager::Close);
}

void ArrangementManager::Startup() {
    Buyed = 0;
    // The models and textures the containers load, before the first container is created.
    if (const DatabaseManager* db = Managers::Database()) RegisterItemResources(*db);
    setStatus(ManagerStatus::Started);
}

std::int32_t ArrangementManager::PlayerLevel() {
    const LevelManager* level = Managers::Level();
    return level ? level->level : 1;
}

std::int32_t ArrangementManager::EarlyPrice(std::int32_t price, std::int32_t unlockLevel,
                                            std::int32_t playerLevel) {
    // At or above the unlock level nothing is missing and the plain price comes back. The
    // difference and the product are computed in 64 bits, since either can leave the 32-bit range
    // before the final clamp.
    const std::int64_t missing = std::max<std::int64_t>(0, std::int64_t{unlockLevel} - playerLevel);
    // Multiplying before dividing loses less to truncation: 90 * 3 / 4 is 67, while 90 / 4 * 3
    // would be 66.
    const std::int64_t raised = std::int64_t{price} + (std::int64_t{price} * missing) / 4;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(raised, INT32_MIN, INT32_MAX));
}

void ArrangementManager::PlayClip(const eng::ClipPtr& clip) {
    if (Global && clip) Global->PlayOneShot(clip);
}

// Both price fields restart from the catalogue price here, so showing another variant drops an
// early price that OpenBuyNow had set.
void ArrangementManager::SetDisplayText(const std::string& title, std::int32_t price,
                                        std::int32_t unlockLevel) {
    _itemPrice = price;
    MoneyZaGore = price;
    SetText(itemPriceText, std::to_string(price));
    _itemUnlockLevel = unlockLevel;
    Show(lockImage, PlayerLevel() < unlockLevel);
    SetText(itemTitle, title);
    SetText(itemUnlockLevelText, std::to_string(unlockLevel));
}

void ArrangementManager::CallNextItem() {
    PlayClip(Next);
    if (_lastInstanciateItemsUsed) _lastInstanciateItemsUsed->NextItem();
}

void ArrangementManager::CallPreviousItem() {
    PlayClip(Next);
    if (_lastInstanciateItemsUsed) _lastInstanciateItemsUsed->PreviousItem();
}

// The early price is computed from MoneyZaGore and not from _itemPrice, so opening the panel twice
// does not raise it twice: 90 with three levels missing stays 157 instead of growing to 274.
void ArrangementManager::OpenBuyNow() {
    Show(BuyNowPanel, true);
    SetText(TekstLevel, std::to_string(_itemUnlockLevel));
    // Stays in _itemPrice until the panel is filled again, so a purchase made now pays it.
    _itemPrice = EarlyPrice(MoneyZaGore, _itemUnlockLevel, PlayerLevel());
    SetText(PareText, std::to_string(_itemPrice));
}

// Hiding the panel also brings the level lock back, because BuyItem lets a locked variant through
// only while this panel is active.
void ArrangementManager::Close() {
    Show(BuyNowPanel, false);
}

void ArrangementManager::BuyItem() {
    InstantiateItems* container = _lastInstanciateItemsUsed;
    CoinManager* coins = Managers::Coin();
    const Item* item = container ? container->getCurrentItem() : nullptr;
    const bool earlyPanel = BuyNowPanel && BuyNowPanel->activeInHierarchy();
    // A balance equal to the price is enough. A missing coin manager counts as too poor, which is
    // what makes the use of `coins` after the refusal test valid.
    const bool tooPoor = !coins || coins->value < _itemPrice;
    // The open early panel lifts the level lock, as _itemPrice then holds the raised price. At
    // level 3 a variant of unlock level 6 is refused without it.
    const bool locked = PlayerLevel() < _itemUnlockLevel && !earlyPanel;
    if (!item || item->Bought || tooPoor || locked) {
        // A variant already bought is never paid twice.
        Buyed = 0;
        PlayClip(NemaPare);
        return;
    }
    coins->RemoveCoins(_itemPrice);
    // The purchase is marked twice: the key named after the item's id lasts between runs, and
    // isItemBought updates the loaded catalogue entry that FillPanel and the next BuyItem read.
    Preferences::SetInt(item->ID, 1);
    container->isItemBought(true);
    Show(buyButton, false);
    Show(levelUnlockDisplay, false);
    Show(BuyNowButton, false);
    Show(BuyNowPanel, false);  // its question is answered
    Show(selectButton, true);
    PlayClip(ImaPare);
    // The bought variant also becomes the selected one, so leaving the mode keeps it in the room
    // instead of putting the former one back.
    SelectItem();
    Buyed = 1;
    // The coins and the bought mark reach the disk together.
    Preferences::Save();
}

void ArrangementManager::SelectItem() {
    PlayClip(Select);
    if (_lastInstanciateItemsUsed) _lastInstanciateItemsUsed->SelectItem();
}

void ArrangementManager::EnterArangment() {
    if (isActiveArrangment) return;
    if (ArangmentIcon) ArangmentIcon->Play("klikCetka");
    StartSequence(EnterAfterIcon());
}

// Runs as a sequence, so the game goes on during the wait and isActiveArrangment stays false until
// the second has passed.
eng::Sequence ArrangementManager::EnterAfterIcon() {
    co_await eng::WaitSeconds(1.0);
    ArrangementMode(true);
}

// The wardrobe, guitar and mini-game objects belong to the living room alone and are hidden in the
// other rooms. If none of the four rooms is shown, the pet stays at the pause position
// ArrangementMode gave it.
void ArrangementManager::ShowPetInRoom() {
    RoomManager* room = Managers::Room();
    if (!room) return;
    if (room->isShown(Rooms::LivingRoom)) {
        PlacePet(character, room->CharacterLivingRoomPostion);
        for (const eng::ObjectRef* o : {&EnterWardrobeMode, &Guitar, &MiniGames})
            Show(*o, true);
        return;
    }
    for (const eng::ObjectRef* o : {&EnterWardrobeMode, &Guitar, &MiniGames})
        Show(*o, false);
    if (room->isShown(Rooms::Kitchen))
        PlacePet(character, room->CharacterKitchenPostion);
    else if (room->isShown(Rooms::WC))
        PlacePet(character, room->CharacterWCPostion);
    else if (room->isShown(Rooms::BedRoom))
        PlacePet(character, room->CharacterBedRoomPostion);
}

void ArrangementManager::ArrangementMode(bool isActive) {
    // Kept before the flag changes, so that a call with false while the mode is already off does
    // not set off the purchase reaction below.
    const bool wasActive = isActiveArrangment;
    isActiveArrangment = isActive;
    RoomManager* room = Managers::Room();
    const eng::ObjectRef canvas = room ? room->currentArrangementCanvas : eng::ObjectRef();

    for (const eng::ObjectRef* o :
         {&playerUI, &Sapun, &shower, &foodCanvas, &Hrana1, &Hrana2, &Hrana3, &NAPITCI})
        Show(*o, !isActive);
    if (room) Show(room->ArrangeIcon, !isActive);
    Show(canvas, isActive);
    Show(exitArrangementButton, isActive);
    Show(arrangementPanel, false);
    Show(BuyNowPanel, false);
    Show(enterArrangementButton, false);
    // The pet is moved here in both directions; on leaving, ShowPetInRoom then puts it at the
    // place of the current room.
    if (room) PlacePet(character, room->PausePosition);

    if (isActive) {
        if (room) {
            Show(room->Gift, false);
            Show(room->MarketingIcon, false);
        }
        if (eng::GameObject* mic = gameObject().scene().Find("MikrofonPonavljac"))
            gameObject().scene().SendMessageTo(*mic, "stopzasobe", nullptr);
        for (const eng::ObjectRef* o :
             {&playerUI, &enterArrangementButton, &EnterWardrobeMode, &Guitar, &MiniGames})
            Show(*o, false);
        return;
    }

    Show(playerUI, true);
    Show(enterArrangementButton, true);
    ShowPetInRoom();
    // Each container first drops a variant that was only browsed and shows its selected one, then
    // stores that selection.
    for (InstantiateItems* container :
         customisation::Containers(gameObject().scene(), customisation::kItemContainer)) {
        container->InstantiateSelectedItem();
        container->SaveItemsUsed();
    }
    // The pet reacts to new furniture once, when the mode it was bought in is left (the flag is
    // cleared here, so a later visit without a purchase plays nothing).
    if (wasActive && Buyed == 1) {
        PlayPet(room && room->isInBedRoom() ? "20_Spava_mu_se" : "9_Namestaj");
        Buyed = 0;
    }
}

// Regaining focus during the mode puts the pet aside and hides the everyday objects again,
// repeating part of what entering did.
void ArrangementManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !isActiveArrangment) return;
    if (RoomManager* room = Managers::Room()) PlacePet(character, room->PausePosition);
    for (const eng::ObjectRef* o : {&EnterWardrobeMode, &Guitar, &MiniGames, &playerUI})
        Show(*o, false);
}
