// The home scene (scene 1): the managers' object, the camera, the five rooms, the pet, the
// head-up display, the objects other parts message by name, and the wiring between them.
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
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
#include "game/home/Settings1.h"
#include "game/host/adsVanta.h"
#include "game/interaction/FeedingSetup.h"
#include "game/needs/EatManager.h"
#include "game/needs/LeavingReminder.h"
#include "game/needs/NotificationManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HomeBathBed.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeCustomisation.h"
#include "game/scenes/HomeLayout.h"
#include "game/scenes/HomePanels.h"
#include "game/scenes/HomeShop.h"
#include "game/scenes/HomeTouches.h"

namespace {

template <class Meter>
Meter& AddMeter(eng::GameObject& managers, float decSpeed, float incSpeed) {
    Meter& meter = managers.AddComponent<Meter>();
    meter.decSpeed = decSpeed;
    meter.incSpeed = incSpeed;
    return meter;
}

void BuildManagers(eng::Scene& scene) {
    using namespace HomeLayout;
    eng::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<DatabaseManager>();
    managers.AddComponent<PlayerManager>();
    managers.AddComponent<CoinManager>();
    managers.AddComponent<LevelManager>();
    managers.AddComponent<InventoryManager>();
    managers.AddComponent<PrefsManager>();
    managers.AddComponent<RoomManager>();
    managers.AddComponent<FoodShelfManager>();
    managers.AddComponent<ArrangementManager>();
    managers.AddComponent<WardrobeMenager>();
    // The four need meters sit beside the managers; the player state fetches them at start.
    AddMeter<EatManager>(managers, EatDecSpeed, EatIncSpeed);
    AddMeter<PlayManager>(managers, PlayDecSpeed, PlayIncSpeed).incValue = PlayIncValue;
    AddMeter<WCManager>(managers, WcDecSpeed, WcIncSpeed);
    SleepManager& sleep = AddMeter<SleepManager>(managers, SleepDecSpeed, SleepIncSpeed);
    sleep.incValue = SleepIncValue;
    sleep.restSpeedAway = SleepRestSpeedAway;
    // Reminders: available to every part, and one sent when the player leaves.
    managers.AddComponent<NotificationManager>();
    managers.AddComponent<LeavingReminder>();
    // The room manager's sound player.
    managers.AddComponent<eng::AudioSource>();
    // Last, so that every manager beside it is awake before the registry starts them.
    managers.AddComponent<Managers>();
}

// The objects that other parts and the host address by name.
void BuildMessageReceivers(eng::Scene& scene) {
    BuildHomeTalking(scene);

    eng::GameObject& gameManagers = scene.CreateObject("GameManagers");
    Settings1& settings = gameManagers.AddComponent<Settings1>();
    settings.SetPopUp = scene.FindIncludingInactive("SetPopUp");

    BuildAdvertController(scene);
}

}  // namespace

void BuildHomeScene(eng::Scene& scene) {
    MakeFirstHomeTuneSoon();
    BuildManagers(scene);
    BuildHomeCamera(scene);
    BuildHomeRooms(scene);
    BuildHomePet(scene);
    // The pet's voice, its mouth, the fridge slots and the fridge.
    interaction::SetUpFeeding(scene, ShopLayout::FridgeShelfFloor);
    BuildHomeHud(scene);
    BuildNeedSignals(scene);
    BuildHomeBath(scene);
    BuildHomeBedtime(scene);
    BuildHomeTouches(scene);
    BuildMessageReceivers(scene);
    BuildHomeMiniGames(scene);
    BuildHomeActivities(scene);
    // After the activities: the arrangement hides the guitar's icon.
    BuildHomeCustomisation(scene);
    WireHome(scene);
    BuildHomePanels(scene);
}
