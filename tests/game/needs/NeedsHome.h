#pragma once
// A small home for the need tests: the managers' object with the four meters, the real player
// state, levels and catalogue, and stand-ins for the other managers; the pet with a state machine
// that knows the states the meters play; the room objects the meters look at; a slider and a label
// per meter.
#include <array>
#include <memory>
#include <string>
#include "tests/game/support/InertManager.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Loading.h"
#include "game/core/Managers.h"
#include "game/core/PrefsManager.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/LevelManager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Xylophone.h"
#include "game/interaction/pisaj.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/TimeStamp.h"
#include "game/needs/WCManager.h"
#include "game/talking/MikControl.h"

namespace needs_test {

// A manager that only reports started (see InertManager.h).
template <class Base>
using Inert = game_test::InertManager<Base>;

inline const char* const kPetStates[] = {"1_Idle",          "7_Hoce_u_wc",     "14_Idle_tuzan",
                                         "10_Izadje_iz_wc", "24_Zeva",         "wc",
                                         "024_twist",       "20_Spava_mu_se",  "018_5_spava",
                                         "ksilofon ajdl",   "pisa i ljuti se", "level up"};

inline std::shared_ptr<eng::AnimatorController> PetController() {
    auto pet = std::make_shared<eng::AnimatorController>("Pet");
    for (const char* p : {"Food", "Play", "Wc", "Spavaj"})
        pet->AddFloat(p);
    pet->AddInt("zavrsioPisanje");
    for (const char* s : kPetStates)
        pet->AddState(s, 1.0, true);
    return pet;
}

inline eng::LocalDateTime At(int year, int month, int day, int hour, int minute, int second) {
    eng::LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

struct MeterWidgets {
    eng::Slider* slider = nullptr;
    eng::Text* text = nullptr;
};

class NeedsHome {
  public:
    explicit NeedsHome(eng::testing::Harness& harness) : h(harness) {
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
        ClearSharedFlags();
    }
    ~NeedsHome() { ClearSharedFlags(); }
    NeedsHome(const NeedsHome&) = delete;
    NeedsHome& operator=(const NeedsHome&) = delete;

    // The class-level flags the meters read start and end cleared, whatever ran before.
    static void ClearSharedFlags() {
        Loading::isFocus1 = false;
        PlayGuitar::isOpen = false;
        Xylophone::IsOpenXyl = false;
        pisaj::pisaj1 = false;
    }

    // Sets the local wall clock; it then advances with the game time.
    void SetClock(const eng::LocalDateTime& t) {
        h.engine().wallClock().Set(t, h.engine().time().realtimeSinceStartup);
    }

    // A save as the player state writes it, made at `savedAt`.
    void StoreSave(const eng::LocalDateTime& savedAt, float playV, float eatV, float wcV,
                   float sleepV, int awake, bool fullStamp = true) {
        eng::PrefsStore& s = h.store();
        s.SetInt("firstLaunch", 1);
        s.SetInt("timeOnSave", TimeStamp::SecondsOfMonth(savedAt));
        if (fullStamp)
            s.SetString("timeOnSaveEpoch", TimeStamp::FullText(savedAt.ToEpochSeconds()));
        s.SetFloat("playValue", playV);
        s.SetFloat("eatValue", eatV);
        s.SetFloat("wcValue", wcV);
        s.SetFloat("sleepValue", sleepV);
        s.SetInt("isAwake", awake);
    }

    // Builds the home; the registry comes last and starts the managers at once. Nothing has
    // run a frame yet, so a test may still change scene values.
    void Build() {
        eng::Scene& scene = h.scene();
        scene.CreateObject("MikrofonPonavljac").AddComponent<MikControl>();

        petObject = &scene.CreateObject("Pet");
        pet = &petObject->AddComponent<eng::Animator>(PetController());
        pet->Play("1_Idle");
        livingRoom = &scene.CreateObject("livingRoom");
        wcRoom = &scene.CreateObject("WC");
        bedRoom = &scene.CreateObject("BedRoom");
        wcRoom->SetActive(false);
        bedRoom->SetActive(false);
        playCollider = &scene.CreateObject("playCollider");
        footCollider = &scene.CreateObject("footCollider");
        headCollider = &scene.CreateObject("headCollider");
        wcCollider = &scene.CreateObject("WcCollider");
        pisajObject = &scene.CreateObject("Pisaj");
        wcCollider->SetActive(false);

        managers = &scene.CreateObject("Managers");
        play = &managers->AddComponent<PlayManager>();
        eat = &managers->AddComponent<EatManager>();
        wc = &managers->AddComponent<WCManager>();
        sleep = &managers->AddComponent<SleepManager>();
        Wire(play, "Play");
        Wire(eat, "Eat");
        Wire(wc, "Wc");
        Wire(sleep, "Sleep");
        play->decSpeed = 3600.0f;
        eat->decSpeed = 1800.0f;
        wc->decSpeed = 7200.0f;
        sleep->decSpeed = 4320.0f;
        for (NeedMeter* m : Meters())
            m->incSpeed = 0.5f;
        wc->Pisaj = pisajObject;

        managers->AddComponent<DatabaseManager>();
        player = &managers->AddComponent<PlayerManager>();
        player->anim = pet;
        managers->AddComponent<Inert<CoinManager>>();
        level = &managers->AddComponent<LevelManager>();
        managers->AddComponent<Inert<InventoryManager>>();
        managers->AddComponent<PrefsManager>();
        room = &managers->AddComponent<Inert<RoomManager>>();
        room->Character = petObject;
        room->PausePosition = {0.0f, -50.0f, 0.0f};
        room->CharacterLivingRoomPostion = {1.0f, 2.0f, 3.0f};
        room->livingRoom = livingRoom;
        room->WC = wcRoom;
        room->BedRoom = bedRoom;
        room->playCollider = playCollider;
        room->footCollider = footCollider;
        room->headCollider = headCollider;
        room->WcCollider = wcCollider;
        room->_anim = pet;
        managers->AddComponent<Inert<FoodShelfManager>>();
        arrangement = &managers->AddComponent<Inert<ArrangementManager>>();
        managers->AddComponent<Inert<WardrobeMenager>>();
        registry = &managers->AddComponent<Managers>();
    }

    // A home resumed at the moment of its save (no time has passed); every fall waits long.
    void BuildSaved(float playV, float eatV, float wcV, float sleepV, int awake = 1) {
        const eng::LocalDateTime t = At(2026, 3, 10, 12, 0, 0);
        SetClock(t);
        StoreSave(t, playV, eatV, wcV, sleepV, awake);
        Build();
    }

    std::array<NeedMeter*, 4> Meters() const { return {play, eat, wc, sleep}; }

    // Shows one of the three rooms the meters look at and hides the other two.
    void ShowRoom(Rooms r) {
        livingRoom->SetActive(r == Rooms::LivingRoom);
        wcRoom->SetActive(r == Rooms::WC);
        bedRoom->SetActive(r == Rooms::BedRoom);
    }

    std::string PetState() const { return pet->GetCurrentStateName(); }
    float StoredXp() const { return h.store().GetFloat("xp"); }
    int RunningSequences(const eng::Behaviour* owner) const {
        return h.engine().sequences().CountRunning(owner);
    }

    eng::testing::Harness& h;
    eng::GameObject* managers = nullptr;
    PlayManager* play = nullptr;
    EatManager* eat = nullptr;
    WCManager* wc = nullptr;
    SleepManager* sleep = nullptr;
    PlayerManager* player = nullptr;
    LevelManager* level = nullptr;
    RoomManager* room = nullptr;
    ArrangementManager* arrangement = nullptr;
    Managers* registry = nullptr;
    eng::GameObject* petObject = nullptr;
    eng::Animator* pet = nullptr;
    eng::GameObject *livingRoom = nullptr, *wcRoom = nullptr, *bedRoom = nullptr;
    eng::GameObject *playCollider = nullptr, *footCollider = nullptr, *headCollider = nullptr;
    eng::GameObject *wcCollider = nullptr, *pisajObject = nullptr;

  private:
    void Wire(NeedMeter* meter, const std::string& name) {
        eng::GameObject& s = h.scene().CreateObject(name + "Slider");
        meter->slid = &s.AddComponent<eng::Slider>();
        meter->slid->SetMaxValue(100.0f);
        meter->percentageText = &h.scene().CreateObject(name + "Text").AddComponent<eng::Text>();
    }
};

}  // namespace needs_test
