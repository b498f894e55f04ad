/*
 * Moves the home scene between its rooms by setting visibility, pet pose, buttons and the saved
 * room. Each goTo method runs Prologue first, and Prologue's changes stand even when an open
 * panel, another mode or a toilet visit then makes the method return early. A completed switch to
 * a room other than the supermarket shows the room, empties a cart left from shopping, updates
 * lastLoadedRoom and saves it, in that order. LoadLastRoom maps the saved number back to one of
 * these switches when the component is enabled or focus returns.
 */
#include "game/home/RoomManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/host/adsVanta.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Xylophone.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/WCManager.h"

namespace {

// An unset reference is skipped, so the switches can list their objects without testing each one.
void Show(const eng::ObjectRef& o, bool value) {
    if (o) o->SetActive(value);
}
bool Shown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}
void SetButton(eng::Button* b, bool interactable) {
    if (b) b->SetInteractable(interactable);
}

// Pet states, parameters and tags, as the pet's state machine and the scene name them.
constexpr const char* kIdle = "1_Idle";
constexpr const char* kXylophoneIdle = "ksilofon ajdl";
constexpr const char* kToilet = "wc";
constexpr const char* kSleepy = "20_Spava_mu_se";
constexpr const char* kSleeping = "018_5_spava";
constexpr const char* kFinishedPeeing = "zavrsioPisanje";  // integer parameter
constexpr const char* kSleepLetters = "ZZZ";
constexpr const char* kFoam = "sope-sphere";

// A missing player manager counts as a sleeping pet: Startup then shows Crno, and the living room
// and kitchen put the pet at PausePosition.
bool PetAwake() {
    return Managers::Player() && Managers::Player()->isAwake;
}
bool Arrangement() {
    return Managers::Arrangement() && Managers::Arrangement()->isActiveArrangment;
}
bool Wardrobe() {
    return Managers::Wardrobe() && Managers::Wardrobe()->isActiveWarderobe;
}

}  // namespace

RoomManager::RoomManager() {
    // The strings are the names these operations are called by, so renaming a method must leave
    // its string as it is.
    Expose("goToLivingRoom", &RoomManager::goToLivingRoom);
    Expose("goToKitchen", &RoomManager::goToKitchen);
    Expose("goToWC", &RoomManager::goToWC);
    Expose("goToBedRoom", &RoomManager::goToBedRoom);
    Expose("goToSupermarket", &RoomManager::goToSupermarket);
    Expose("CloseSupermarket", &RoomManager::CloseSupermarket);
    Expose("SaveLastRoom", &RoomManager::SaveLastRoom);
    Expose("LoadLastRoom", &RoomManager::LoadLastRoom);
    Expose("DestroyZEf", &RoomManager::DestroyZEf);
    Expose("Cancel", &RoomManager::Cancel);
    Expose("StartZ", &RoomManager::StartZ);
    Expose("Slip", &RoomManager::Slip);
    ExposeSequence("nePrikazujInterstital", &RoomManager::nePrikazujInterstital);
    ExposeSequence("Sacekaj", &RoomManager::Sacekaj);
    ExposePanels();
}

// --- queries -------------------------------------------------------------------------------

bool RoomManager::isShown(Rooms room) const {
    switch (room) {
        case Rooms::LivingRoom:
            return Shown(livingRoom);
        case Rooms::Kitchen:
            return Shown(Kitchen);
        case Rooms::WC:
            return Shown(WC);
        case Rooms::BedRoom:
            return Shown(BedRoom);
        case Rooms::Supermarket:
            return Shown(Supermarket);
    }
    return false;
}

WCManager* RoomManager::ToiletMeter() const {
    return gameObject().GetComponent<WCManager>();
}

// goToWC raises numberTwo when a visit starts. While it is set, the living room, kitchen and
// bedroom switches stop before they change the room. Without a meter there is no visit.
bool RoomManager::PetOnToilet() const {
    WCManager* wc = ToiletMeter();
    return wc && wc->numberTwo;
}

// --- small steps shared by the switches ------------------------------------------------------

void RoomManager::PlacePet(const glm::vec3& position) {
    if (Character) Character->transform.SetPosition(position);
}
void RoomManager::TurnPet(const glm::vec3& eulerDegrees) {
    if (Character) Character->transform.SetEulerAngles(eulerDegrees);
}
void RoomManager::ScalePet(const glm::vec3& scale) {
    if (Character) Character->transform.localScale = scale;
}
void RoomManager::PlayPetState(const char* state) {
    if (_anim) _anim->Play(state);
}
void RoomManager::PlayClip(const eng::ClipPtr& clip) {
    if (GlobalAudioSource && clip) GlobalAudioSource->PlayOneShot(clip);
}

// WcCamera follows the WC flag, so the callers need not handle the camera themselves. The WC
// switch, for example, passes false, false, true, false, false, which shows the WC and its camera
// and hides the other four rooms.
void RoomManager::ShowRooms(bool living, bool kitchen, bool wc, bool bed, bool market) {
    Show(livingRoom, living);
    Show(Kitchen, kitchen);
    Show(WC, wc);
    Show(WcCamera, wc);
    Show(BedRoom, bed);
    Show(Supermarket, market);
}

void RoomManager::ShowOnlyHighlight(const eng::ObjectRef& highlight) {
    // Markers are compared by the object they refer to. Passing wcHighLight turns that one on and
    // the other three off; an unset highlight turns off every marker that is set.
    for (const eng::ObjectRef* h : {&playHighLight, &eatHighLight, &wcHighLight, &sleepHighLight})
        Show(*h, h->get() == highlight.get());
}

void RoomManager::SetRoomButtons(bool play, bool eat, bool wc, bool sleep) {
    SetButton(PlayButton, play);
    SetButton(EatButton, eat);
    SetButton(WcButton, wc);
    SetButton(SleepButton, sleep);
}

void RoomManager::AskInterstitial(const char* placement) {
    adsVanta::ShowInterstitial(placement);
}

void RoomManager::HidePisaj() {
    if (WCManager* wc = ToiletMeter()) Show(wc->Pisaj, false);
}

void RoomManager::StopSleepEffect() {
    DestroyZEf();
    // Destroying the letters is not enough, since a pending repeated call could still make another
    // one.
    Cancel();
}

void RoomManager::DestroyZEf() {
    for (eng::GameObject* z : scene().FindAllWithTagIncludingInactive(kSleepLetters))
        scene().Destroy(z);
}

void RoomManager::Cancel() {
    CancelInvoke();
}

void RoomManager::StopVoiceRepeat() {
    // The receiver is found by object name and operation name, so a change to either has to be
    // made here as well.
    scene().SendMessage("MikrofonPonavljac", "stopzasobe");
}

// --- the prologue every switch runs first ----------------------------------------------------

void RoomManager::Prologue(Rooms room) {
    StopVoiceRepeat();  // 1
    // Read once, before any interstitial is asked for, so the tests that use it see the state at
    // entry even if a request changes it.
    const bool interstitialShown = Shown(InterStitial);
    switch (room) {
        case Rooms::LivingRoom:
            Show(Tus, false);
            // Starting this before the test below is harmless to the test: the sequence waits two
            // seconds before it clears NoInterstitial, so the value set by a restore still counts
            // for this switch.
            StartSequence(nePrikazujInterstital());
            if (!NoInterstitial) AskInterstitial("DnevnaSoba");
            Show(MarketingIcon, true);
            Show(Settings, true);
            HidePisaj();
            adsVanta::ShowBanner();
            if (Shown(MiniGamePanel) || Shown(InterStitial))
                adsVanta::HideBanner();
            else
                adsVanta::ShowBanner();
            Show(SoapClones, false);
            Show(soapCollider, false);
            // Set here and not in goToLivingRoom's later part, so the pet has its normal size even
            // when that method returns early.
            ScalePet(NormalScale);
            break;
        case Rooms::Kitchen:
            Show(Tus, false);
            StartSequence(nePrikazujInterstital());
            if (!NoInterstitial) AskInterstitial("Kuhinja");
            Show(MarketingIcon, false);
            Show(Settings, false);
            HidePisaj();
            if (!interstitialShown) adsVanta::ShowBanner();
            Show(SoapClones, false);
            Show(soapCollider, false);
            ScalePet(KitchenScale);
            PlayPetState(kIdle);
            Show(KsilofonIkonica, false);
            break;
        case Rooms::WC:
            StartSequence(nePrikazujInterstital());
            // Tus is not hidden in this case as it is in the others, because this sequence decides
            // its visibility. The pet's scale is also left out: goToWC picks it, as sitting and
            // standing use different ones.
            StartSequence(Sacekaj());
            if (!NoInterstitial && !interstitialShown) AskInterstitial("WcLok");
            Show(MarketingIcon, false);
            Show(Settings, false);
            if (!interstitialShown) adsVanta::ShowBanner();
            Show(SoapClones, false);
            Show(soapCollider, false);
            Show(KsilofonIkonica, false);
            // While furnishing is active the main button row stays off, here and in the bedroom,
            // because neither switch is refused by that mode.
            Show(ButonsMain, !Arrangement());
            break;
        case Rooms::BedRoom:
            StartSequence(nePrikazujInterstital());
            Show(Tus, false);
            if (!NoInterstitial && !interstitialShown) AskInterstitial("WcLok");
            Show(MarketingIcon, false);
            Show(Settings, false);
            HidePisaj();
            if (!interstitialShown) adsVanta::ShowBanner();
            Show(SoapClones, false);
            Show(soapCollider, false);
            ScalePet(BadScale);
            Show(KsilofonIkonica, false);
            Show(ButonsMain, !Arrangement());
            break;
        case Rooms::Supermarket:
            if (!interstitialShown) AskInterstitial("WcLok");
            Show(MarketingIcon, false);
            Show(Tus, false);
            HidePisaj();
            adsVanta::HideBanner();
            Show(SoapClones, false);
            Show(soapCollider, false);
            PlayPetState(kIdle);
            Show(KsilofonIkonica, false);
            Show(SleepPotion, false);
            return;  // the supermarket keeps the sleep effect
    }
    Show(SleepPotion, false);  // 12
    StopSleepEffect();
}

// --- the switches ----------------------------------------------------------------------------

void RoomManager::goToLivingRoom() {
    Prologue(Rooms::LivingRoom);
    // These modes keep control of the pet and icons, so the switch ends here. With the xylophone
    // open, the pet goes back to its playing pose and the icons that would lie over it are hidden
    // again.
    if (PlayGuitar::isOpen || OpenPause || Arrangement() || Wardrobe() || Xylophone::IsOpenXyl) {
        if (Xylophone::IsOpenXyl) {
            PlayPetState(kXylophoneIdle);
            for (const eng::ObjectRef* o :
                 {&Volume, &ArrangeIcon, &WarderobeIcon, &MicObject, &Play, &KsilofonIkonica})
                Show(*o, false);
        }
        return;
    }
    PlayPetState(kIdle);
    Show(ButonsMain, !(Shown(Settingspanel) || Shown(MiniGamePanel)));
    PlayClip(NexTRoom);
    // During a toilet visit the room stays the same: only the pose, the button row and the click
    // have changed, and lastLoadedRoom keeps its value.
    if (PetOnToilet()) return;

    for (const eng::ObjectRef* o : {&KsilofonIkonica, &Play, &ArrangeIcon, &WarderobeIcon,
                                    &playCollider, &headCollider, &footCollider, &HUD})
        Show(*o, true);
    Show(eatCollider, false);
    // A sleeping pet is shown only in the bedroom, so here it is parked out of view.
    PlacePet(PetAwake() ? CharacterLivingRoomPostion : PausePosition);
    TurnPet(CharacterLivingRoomRotation);
    ShowRooms(true, false, false, false, false);
    ShowOnlyHighlight(playHighLight);
    currentArrangementCanvas = livingRoomArrangementCanvas;
    // Has to run before lastLoadedRoom is overwritten, because it tests which room is being left.
    EmptyCartAfterShopping();
    lastLoadedRoom = Rooms::LivingRoom;
    isInBedRoom_ = false;
    SaveLastRoom();
    SetRoomButtons(false, true, true, true);
}

void RoomManager::goToKitchen() {
    Prologue(Rooms::Kitchen);
    if (PlayGuitar::isOpen || OpenPause || Arrangement() || Wardrobe()) return;

    Show(ButonsMain, true);
    if (PetAwake()) {
        Show(ArrangeIcon, true);
        PlacePet(CharacterKitchenPostion);
        TurnPet(CharacterKitchenRotation);
    } else {
        PlacePet(PausePosition);
    }
    PlayClip(NexTRoom);
    if (PetOnToilet()) return;

    Show(Play, false);
    Show(WarderobeIcon, false);
    for (const eng::ObjectRef* o :
         {&playCollider, &headCollider, &footCollider, &eatCollider, &HUD})
        Show(*o, true);
    ShowRooms(false, true, false, false, false);
    ShowOnlyHighlight(eatHighLight);
    currentArrangementCanvas = KitchenArrangementCanvas;
    EmptyCartAfterShopping();
    // Runs on each completed switch to the kitchen, including the one made by CloseSupermarket,
    // and is skipped when the method returned early above. Items are deleted before new ones are
    // instantiated.
    if (InventoryManager* inventory = Managers::Inventory()) {
        inventory->HideFoodContainers();
        inventory->DeleteItems();
        inventory->InstantiateItem();
    }
    lastLoadedRoom = Rooms::Kitchen;
    isInBedRoom_ = false;
    SaveLastRoom();
    SetRoomButtons(true, false, true, true);
}

void RoomManager::goToWC() {
    Prologue(Rooms::WC);
    // Arrangement mode does not stop this switch. The WC is still drawn, but with the pet awake
    // and no visit going on none of the branches below applies, so the pet's pose and the room
    // buttons stay as they were.
    if (PlayGuitar::isOpen || OpenPause) return;

    WCManager* toilet = ToiletMeter();
    if (!PetOnToilet()) {
        Show(Play, false);
        Show(WarderobeIcon, false);
        PlayClip(NexTRoom);
    }
    Show(playCollider, true);
    Show(headCollider, true);
    Show(footCollider, true);
    Show(eatCollider, false);

    // Without a meter the value counts as 100, which leads to the standing branch for an awake
    // pet. The value is read before a visit raises the meter, so the choice rests on the level at
    // entry. Exactly 30 starts a visit, since that test comes first and includes it; 31 leaves the
    // pet standing.
    const float w = toilet ? toilet->value : 100.0f;
    if (PetOnToilet()) {
        // A visit is going on (the WC is drawn again after a focus change): it stays as it is,
        // the pet on the toilet and the room buttons off until the visit ends.
        Show(SoapClones, false);
        Show(HUD, true);
        SetRoomButtons(false, false, false, false);
        PlacePet(CharacterWCPostionToilet);
        TurnPet(CharacterWCRotationToilet);
        ScalePet(PisaScale);
    } else if (w <= 30.0f && PetAwake() && !Arrangement()) {
        // A toilet visit: the pet sits down and the toilet meter rises while it pees.
        Show(SoapClones, false);
        PlayPetState(kToilet);
        if (toilet) {
            // Setting this makes the next goToWC take the branch above, which restores the seated
            // pose without raising the meter or playing the sound a second time.
            toilet->numberTwo = true;
            toilet->IncWCValue(60.0f);
        }
        Show(HUD, true);
        // With all four off, the player cannot leave through the room buttons in the middle of a
        // visit.
        SetRoomButtons(false, false, false, false);
        PlayClip(MaleUrinating);
        PlacePet(CharacterWCPostionToilet);
        TurnPet(CharacterWCRotationToilet);
        ScalePet(PisaScale);
    } else if (w >= 30.0f && PetAwake() && !Arrangement()) {
        if (_anim) _anim->SetInteger(kFinishedPeeing, 1);
        Show(SoapClones, false);
        SetRoomButtons(true, true, false, true);
        ScalePet(WcScale);
        PlacePet(CharacterWCPostion);
        TurnPet(CharacterWCRotation);
        Show(HUD, true);
    } else if (!PetAwake()) {
        SetRoomButtons(true, true, false, true);
        PlacePet(PausePosition);
    }

    ShowRooms(false, false, true, false, false);
    ShowOnlyHighlight(wcHighLight);
    currentArrangementCanvas = WCArrangementCanvas;
    EmptyCartAfterShopping();
    lastLoadedRoom = Rooms::WC;
    isInBedRoom_ = false;
    SaveLastRoom();
    StopSleepEffect();
    Show(SoapClones, false);
}

void RoomManager::goToBedRoom() {
    Prologue(Rooms::BedRoom);
    // Unlike the living room and kitchen, this switch goes on while furnishing or the wardrobe is
    // active; the code below then decides whether the pet is visible.
    if (PlayGuitar::isOpen || OpenPause || Shown(BedRoom)) return;

    StopSleepEffect();
    PlayClip(NexTRoom);
    Show(WarderobeIcon, false);
    if (PetOnToilet()) return;

    Show(Play, false);
    if (PetAwake()) {
        Show(Character, !Arrangement());
        Show(ArrangeIcon, !Arrangement());
        PlayPetState(kSleepy);
        StopSleepEffect();
    } else {
        // Furnishing hides the pet, so its sleep letters have to go too. The sleeping state is
        // still played, and the pet holds it when shown again.
        if (Arrangement()) {
            Show(Character, false);
            StopSleepEffect();
        } else {
            Show(Character, true);
        }
        PlayPetState(kSleeping);
        Show(ArrangeIcon, false);
    }
    Show(HUD, true);
    Show(playCollider, false);
    Show(headCollider, true);
    Show(footCollider, false);
    Show(eatCollider, false);
    PlacePet(CharacterBedRoomPostion);
    TurnPet(CharacterBedRoomRotation);
    ShowRooms(false, false, false, true, false);
    ShowOnlyHighlight(sleepHighLight);
    currentArrangementCanvas = BedRoomArrangementCanvas;
    EmptyCartAfterShopping();
    lastLoadedRoom = Rooms::BedRoom;
    isInBedRoom_ = true;
    SaveLastRoom();
    SetRoomButtons(true, true, true, false);
    // Comes after the StopSleepEffect calls above, any of which would destroy the letters and
    // cancel the pending calls if it ran later.
    StartZ();
}

void RoomManager::goToSupermarket() {
    Prologue(Rooms::Supermarket);
    PlacePet(CharacterSuperMarketPosition);
    Show(HUD, false);
    Show(livingRoom, false);
    Show(WC, false);
    Show(BedRoom, false);
    // The kitchen stays shown beneath the shop, so this method sets the rooms one by one. It also
    // has no early return: open panels and other modes do not hold it back.
    Show(Kitchen, true);
    Show(Supermarket, true);
    // The kitchen button leads back out of the shop (as its close button does).
    SetButton(EatButton, true);
    lastLoadedRoom = Rooms::Supermarket;
    isInBedRoom_ = false;
    SaveLastRoom();
}

void RoomManager::CloseSupermarket() {
    // The guard keeps a stray close or back key from moving the player to the kitchen from another
    // room.
    if (!isShown(Rooms::Supermarket)) return;
    goToKitchen();  // shows the kitchen and empties the cart
}

void RoomManager::EmptyCartAfterShopping() {
    // lastLoadedRoom must still name the room being left. Going from the shop to the kitchen
    // empties the cart; going from the kitchen to the WC leaves the food shelf alone.
    if (lastLoadedRoom == Rooms::Supermarket && Managers::FoodShelf())
        Managers::FoodShelf()->DestroyFoodFromCart();
}

// --- the last room -----------------------------------------------------------------------------

void RoomManager::SaveLastRoom() {
    // Stores the enum's number, which LoadLastRoom compares with 1 to 4 for kitchen, WC, bedroom
    // and supermarket. Reordering Rooms would send existing saves to a different room.
    Preferences::SetInt(PrefsKeys::lastLoadedRoom, static_cast<int>(lastLoadedRoom));
    Preferences::Save();
}

void RoomManager::LoadLastRoom() {
    // Only the key's presence is tested, not its value. It is written when the component is
    // disabled or the game loses focus, so until one of these has happened the game opens as on a
    // first run.
    if (Preferences::HasKey(PrefsKeys::firstLaunch)) {
        switch (Preferences::GetInt(PrefsKeys::lastLoadedRoom, 0)) {
            case 1:
                goToKitchen();
                break;
            case 2:
                goToWC();
                break;
            case 3:
                goToBedRoom();
                break;
            case 4:
                goToSupermarket();
                break;
            // Covers 0, a missing entry and any number outside 1 to 4.
            default:
                goToLivingRoom();
                break;
        }
        return;
    }
    // The first run opens in the living room, quietly: no sound, interstitial or banner.
    Show(Crno, false);
    Show(Character, true);
    PlacePet(CharacterLivingRoomPostion);
    TurnPet(CharacterLivingRoomRotation);
    Show(livingRoom, true);
    Show(Kitchen, false);
    Show(WC, false);
    Show(BedRoom, false);
    ShowOnlyHighlight(playHighLight);
    currentArrangementCanvas = livingRoomArrangementCanvas;
    lastLoadedRoom = Rooms::LivingRoom;
    SaveLastRoom();
}

eng::Sequence RoomManager::LoadLastRoom1(float time) {
    co_await eng::WaitSeconds(time);
    // Raised after the wait and not before it, because a nePrikazujInterstital started earlier
    // could clear the flag in the meantime.
    NoInterstitial = true;
    LoadLastRoom();
}

eng::Sequence RoomManager::nePrikazujInterstital() {
    // When OnEnable's restore leads to a switch that starts this wait, the switch runs at about
    // 0.1 seconds and the flag clears at about 2.1 seconds.
    co_await eng::WaitSeconds(2.0);
    NoInterstitial = false;
}

eng::Sequence RoomManager::Sacekaj() {
    co_await eng::WaitSeconds(0.32);
    // Inactive foam counts as well, since its holder SoapClones is hidden by the switch. Without
    // foam this hides the shower head.
    Show(Tus, scene().FindWithTagIncludingInactive(kFoam) != nullptr);
}

// --- lifecycle ---------------------------------------------------------------------------------

void RoomManager::Startup() {
    Show(Crno, !PetAwake());
    Show(QuitPanel, false);
    currentArrangementCanvas = livingRoomArrangementCanvas;
    // Copied once. Until then, or without a player manager, PlayPetState does nothing and the
    // switches still change rooms.
    _anim = Managers::Player() ? Managers::Player()->anim : nullptr;
    setStatus(ManagerStatus::Started);
}

void RoomManager::OnEnable() {
    Show(WcCollider, false);
    StartSequence(LoadLastRoom1(0.1f));
    // The icon follows the state of the reward video at this moment; Gift::Press hides it later.
    Show(Gift, adsVanta::IMA_rewardVideo);
}

void RoomManager::OnDisable() {
    NoInterstitial = true;
    StopSleepEffect();
    SaveLastRoom();
    // Marks the first run as over, so the next LoadLastRoom uses the room saved just above.
    Preferences::SetInt(PrefsKeys::firstLaunch, 1);
    Preferences::Save();
}

void RoomManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        // Set before the direct LoadLastRoom call below, which does not set the flag itself; the
        // delayed restore sets it again for its own pass.
        NoInterstitial = true;
        StartSequence(LoadLastRoom1(0.1f));
        Show(Crno, !PetAwake());
        LoadLastRoom();
        // Comes after the restore because a switch may turn icons on: goToBedRoom shows
        // ArrangeIcon for an awake pet when only the wardrobe is open.
        if (Arrangement() || Wardrobe()) {
            Show(WarderobeIcon, false);
            Show(ArrangeIcon, false);
            Show(Play, false);
        }
        return;
    }
    if (Arrangement()) {
        Show(ArrangeIcon, false);
        Show(WarderobeIcon, false);
        Show(Play, false);
        NoInterstitial = true;
    }
    // Focus loss saves the same things as OnDisable, so the room is kept even if the game is ended
    // while in the background.
    StopSleepEffect();
    SaveLastRoom();
    Preferences::SetInt(PrefsKeys::firstLaunch, 1);
    Preferences::Save();
}

void RoomManager::FixedUpdate() {
    // Foam is only kept while the WC is shown; elsewhere it melts away, one bubble per step.
    if (Shown(WC)) {
        // The room switches hide the holder, and the next fixed step turns it on again while the
        // WC is shown.
        Show(SoapClones, true);
        return;
    }
    Show(SoapClones, false);
    // Hidden foam too: foam under a hidden holder still has to melt away.
    if (eng::GameObject* bubble = scene().FindWithTagIncludingInactive(kFoam))
        scene().Destroy(bubble);
}
