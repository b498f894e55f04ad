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
#include "game/minigames/MiniGames.h"
#include "game/needs/PlayerManager.h"
#include "game/scenes/GameScenes.h"
#include "game/talking/MicControlC.h"
#include "game/talking/MikControl.h"

namespace {

void BuildManagers(eng::Scene& scene) {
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
    // Last, so that every manager beside it is awake before the registry starts them.
    managers.AddComponent<Managers>();
}

// The objects that other parts and the host address by name.
void BuildMessageReceivers(eng::Scene& scene) {
    scene.CreateObject("MikrofonPonavljac").AddComponent<MikControl>();
    scene.CreateObject("MIC").AddComponent<MicControlC>();
    scene.CreateObject("Konzola2d").AddComponent<MiniGames>();

    eng::GameObject& gameManagers = scene.CreateObject("GameManagers");
    Settings1& settings = gameManagers.AddComponent<Settings1>();
    settings.SetPopUp = &scene.CreateObject("SetPopUp", &gameManagers);

    // The advert controller is made once and then lives across scene loads.
    if (!scene.FindIncludingInactive("Ads")) {
        eng::GameObject& ads = scene.CreateObject("Ads");
        ads.AddComponent<adsVanta>();
        scene.DontDestroyOnLoad(&ads);
    }
}

}  // namespace

void BuildHomeScene(eng::Scene& scene) {
    BuildManagers(scene);
    BuildMessageReceivers(scene);
}
