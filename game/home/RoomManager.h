#pragma once
// Room navigation of the home scene: which room is shown, where the pet stands in it, which of
// its touch areas, icons and room buttons are live, and the room that the next start opens in.
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/home/Rooms.h"

namespace eng {
class Animator;
class AudioMixer;
class AudioSource;
class Button;
}  // namespace eng
class WCManager;

class RoomManager : public GameManager<RoomManager> {
  public:
    RoomManager();

    // --- the pet -------------------------------------------------------------------------
    eng::ObjectRef Character;
    // The pet's state machine, copied from the player state at start.
    eng::Animator* _anim = nullptr;

    // World positions of the pet; PausePosition keeps it out of view.
    glm::vec3 PausePosition{0.0f};
    glm::vec3 CharacterLivingRoomPostion{0.0f};
    glm::vec3 CharacterKitchenPostion{0.0f};
    glm::vec3 CharacterWCPostion{0.0f};
    glm::vec3 CharacterWCPostionToilet{0.0f};
    glm::vec3 CharacterBedRoomPostion{0.0f};
    glm::vec3 CharacterSuperMarketPosition{0.0f};
    // Euler angles in degrees, applied as a world rotation.
    glm::vec3 CharacterLivingRoomRotation{0.0f};
    glm::vec3 CharacterKitchenRotation{0.0f};
    glm::vec3 CharacterWCRotation{0.0f};
    glm::vec3 CharacterWCRotationToilet{0.0f};
    glm::vec3 CharacterBedRoomRotation{0.0f};
    // Local scale of the pet: living room, kitchen, WC standing, WC on the toilet, bedroom.
    glm::vec3 NormalScale{1.0f};
    glm::vec3 KitchenScale{1.0f};
    glm::vec3 WcScale{1.0f};
    glm::vec3 PisaScale{1.0f};
    glm::vec3 BadScale{1.0f};

    // --- rooms ---------------------------------------------------------------------------
    eng::ObjectRef livingRoom;
    eng::ObjectRef Kitchen;
    eng::ObjectRef WC;
    eng::ObjectRef BedRoom;
    eng::ObjectRef Supermarket;
    eng::ObjectRef WcCamera;  // the extra camera of the WC

    // Markers of the current room on the room buttons.
    eng::ObjectRef playHighLight;
    eng::ObjectRef eatHighLight;
    eng::ObjectRef wcHighLight;
    eng::ObjectRef sleepHighLight;

    // The furnishing canvas of each room; the current one is the arrangement mode's.
    eng::ObjectRef livingRoomArrangementCanvas;
    eng::ObjectRef KitchenArrangementCanvas;
    eng::ObjectRef WCArrangementCanvas;
    eng::ObjectRef BedRoomArrangementCanvas;
    eng::ObjectRef currentArrangementCanvas;

    // Room buttons; the current room's is not interactable.
    eng::Button* PlayButton = nullptr;
    eng::Button* EatButton = nullptr;
    eng::Button* WcButton = nullptr;
    eng::Button* SleepButton = nullptr;

    // --- head-up display -----------------------------------------------------------------
    eng::ObjectRef HUD;
    eng::ObjectRef ButonsMain;       // the main button row
    eng::ObjectRef MarketingIcon;    // promotion icon
    eng::ObjectRef Settings;         // settings icon
    eng::ObjectRef KsilofonIkonica;  // xylophone icon
    eng::ObjectRef Play;             // mini-games icon
    eng::ObjectRef ArrangeIcon;
    eng::ObjectRef WarderobeIcon;
    eng::ObjectRef MicObject;
    eng::ObjectRef Volume;
    eng::ObjectRef Crno;         // black night overlay
    eng::ObjectRef SleepPotion;  // sleep-potion offer
    eng::ObjectRef Tus;          // shower head
    eng::ObjectRef SoapClones;   // holder of the soap foam
    eng::ObjectRef ZLetter;      // template of the sleeping pet's Z letters
    eng::ObjectRef Gift;         // rewarded-video gift icon
    eng::ObjectRef CoinsIcon;
    eng::ObjectRef HudCanvas;
    eng::ObjectRef NapitakReklama;   // sleep potion for a video
    eng::ObjectRef NapitakPare;      // sleep potion for coins
    eng::Animator* Baner = nullptr;  // the banner's slide animation

    // --- the pet's touch areas -----------------------------------------------------------
    eng::ObjectRef playCollider;  // body
    eng::ObjectRef eatCollider;   // mouth
    eng::ObjectRef headCollider;
    eng::ObjectRef footCollider;
    eng::ObjectRef soapCollider;
    eng::ObjectRef WcCollider;  // toilet

    // --- panels --------------------------------------------------------------------------
    eng::ObjectRef InterStitial;  // the house interstitial
    eng::ObjectRef MiniGamePanel;
    eng::ObjectRef Settingspanel;
    eng::ObjectRef QuitPanel;

    // --- sound ---------------------------------------------------------------------------
    eng::AudioSource* GlobalAudioSource = nullptr;
    eng::AudioMixer* mixer = nullptr;
    eng::ClipPtr NexTRoom;
    eng::ClipPtr MaleUrinating;
    eng::ClipPtr toiletFlush;
    eng::ClipPtr NextItem;
    eng::ClipPtr ShowerCurtainClose;

    // --- state ---------------------------------------------------------------------------
    // The current room, saved under "lastLoadedRoom".
    Rooms lastLoadedRoom = Rooms::LivingRoom;
    // While true, room switches ask for no interstitial.
    bool NoInterstitial = false;
    // A blocking panel (quit, gift, sleep potion) is up.
    bool OpenPause = false;

    // The bedroom is the current room.
    bool isInBedRoom() const { return isInBedRoom_; }
    // The room's objects are shown (the kitchen stays shown under the supermarket).
    bool isShown(Rooms room) const;
    Rooms currentRoom() const { return lastLoadedRoom; }

    // --- operations ----------------------------------------------------------------------
    void Startup() override;
    void goToLivingRoom();
    void goToKitchen();
    void goToWC();
    void goToBedRoom();
    void goToSupermarket();
    // Leaves the supermarket for the kitchen behind it, emptying the cart; nothing when the
    // supermarket is not open. The close button, the kitchen button and the back key end here.
    void CloseSupermarket();
    void SaveLastRoom();
    void LoadLastRoom();
    // Waits `time` seconds, then restores the last room asking for no interstitial.
    eng::Sequence LoadLastRoom1(float time);
    // Two seconds after a switch, switches ask for interstitials again.
    eng::Sequence nePrikazujInterstital();
    // Shows the shower head a moment after entering the WC when foam is on the pet.
    eng::Sequence Sacekaj();
    // Destroys the sleeping pet's Z letters.
    void DestroyZEf();
    // Cancels the pending repeated calls.
    void Cancel();
    // While the pet sleeps in the bedroom, a Z letter rises from it now and every 0.7 s;
    // otherwise the pending repeated calls end.
    void StartZ();
    // One Z letter rising from the sleeping pet (a copy of ZLetter, tagged "ZZZ").
    void Slip();

    // --- back key and panels (RoomPanels.cpp) --------------------------------------------
    // With no panel open the back key pauses behind the quit panel; with one open, closes it.
    void BackKey();
    // The quit panel's yes: everything saved, then the game ends the way closing it does.
    void Quit();
    // The quit panel's no: the room as it was.
    void NoQuit();
    // Closes the house interstitial: banner back, sound back to -3.9 dB.
    void CloseInterStitial();
    // The click of the arrangement mode's item cycling.
    void NextItem_func();
    // The close sequences the back key starts.
    eng::Sequence WaithFalse(float time);
    eng::Sequence WaithSupermarket(float time);
    eng::Sequence gasisetings();
    eng::Sequence gasiInterstitial();
    void Update() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void FixedUpdate() override;

  private:
    void ExposePanels();
    void Pause();
    void Prologue(Rooms room);
    WCManager* ToiletMeter() const;
    bool PetOnToilet() const;
    void HidePisaj();
    void StopVoiceRepeat();
    void StopSleepEffect();
    void PlacePet(const glm::vec3& position);
    void TurnPet(const glm::vec3& eulerDegrees);
    void ScalePet(const glm::vec3& scale);
    void PlayPetState(const char* state);
    void PlayClip(const eng::ClipPtr& clip);
    void ShowRooms(bool living, bool kitchen, bool wc, bool bed, bool market);
    void ShowOnlyHighlight(const eng::ObjectRef& highlight);
    void SetRoomButtons(bool play, bool eat, bool wc, bool sleep);
    void AskInterstitial(const char* placement);
    // Leaving the supermarket (for any room): the copies in its cart go.
    void EmptyCartAfterShopping();

    bool isInBedRoom_ = false;
};
