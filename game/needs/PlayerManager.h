#pragma once
// The player state: the pet's awake flag, its animation state machine, the saving and loading
// of the four need meters, and the fall of the meters while the game was not running.
#include <cstdint>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace eng {
class Animator;
}
class PlayManager;
class EatManager;
class WCManager;
class SleepManager;

class PlayerManager : public GameManager<PlayerManager> {
  public:
    // The pet's state machine (scene value); every part plays pet states through it.
    eng::Animator* anim = nullptr;
    // The pet's mouth touch area, used by feeding (scene value).
    eng::ObjectRef eatCollider;
    // The pet is awake. Starts false each time the home scene is entered.
    bool isAwake = false;
    // The four meters, fetched from this manager's own object at start.
    PlayManager* play = nullptr;
    EatManager* eat = nullptr;
    WCManager* wc = nullptr;
    SleepManager* sleep = nullptr;
    // Seconds-of-month stamps: when the elapsed time was last applied, and of the last save.
    int _timeOnAwake = 0;
    int _timeOnSave = 0;
    // Seconds between the save and the last application of the elapsed time.
    float _timePassed = 0.0f;
    // Set when the application regains focus.
    bool isFocus = false;
    // The last save as a full stamp (seconds since 1970); none for saves of older versions.
    std::optional<std::int64_t> _timeOnSaveFull;
    // The last save in seconds since 1970 UTC; none for saves of older versions.
    std::optional<std::int64_t> _timeOnSaveUtc;

    void Startup() override;
    // Stamps the moment of the save (all three forms), writes the stamps, the four meters (each
    // with what its running rise is still to add) and the awake flag, and flushes the store.
    void AutoSave();
    // Reads them back (the meters read 0 when missing; awake only when stored exactly as 1).
    void AutoLoad();
    // Applies the time passed since the last save (or sets up the first run), then starts the
    // meters' sequences.
    void Init();
    // Waits, then reloads and initialises again if the game came through the loading scene.
    eng::Sequence Waith(float Time);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    bool initialised_ = false;  // Init has run in this scene
    // Sets up first when nothing has been set up yet, then saves.
    void SaveNow();
    bool badStampLogged_ = false;
    // Reads the full stamps that belong to the save of `_timeOnSave`.
    void LoadFullStamps();
    // Seconds since the last save; never negative (a clock set back counts as no time).
    std::int64_t SecondsSinceSave(const eng::LocalDateTime& now) const;
};
