#pragma once
// A home scene cut down to the economy: the manager object with the real preferences, catalogue,
// coin and level managers (stand-ins for the other six), the pet's animator, the living room and
// the kitchen, the HUD displays, a refusal sound and the level-up panel. The host is scripted,
// so the banner calls can be counted.
#include <gtest/gtest.h>
#include "tests/game/support/InertManager.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsManager.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/LevelManager.h"
#include "game/economy/LevelUpPanel.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"

namespace economy_test {

// A manager that only reports started (see InertManager.h).
template <class Base>
using Quiet = game_test::InertManager<Base>;

// The pet states the economy plays, plus sleeping and chewing to show what it leaves alone.
inline std::shared_ptr<eng::AnimatorController> PetController() {
    auto pet = std::make_shared<eng::AnimatorController>("Pet");
    pet->AddState("1_Idle", 2.0).Loop();
    pet->AddState("024_twist", 1.0).Loop();
    pet->AddState("level up", 1.5);
    pet->AddState("18_2_Spava", 3.0).Loop();
    pet->AddState("23_Zvace_proguta", 1.0);
    return pet;
}

// A picture named after the level manager's field it stands in for.
inline eng::SpritePtr NamedSprite(std::string_view name) {
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = std::string(name);
    return sprite;
}

inline void BuildEconomyHome(eng::Scene& scene) {
    eng::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<PrefsManager>();
    auto& player = managers.AddComponent<Quiet<PlayerManager>>();
    managers.AddComponent<DatabaseManager>();
    auto& coins = managers.AddComponent<CoinManager>();
    auto& levels = managers.AddComponent<LevelManager>();
    managers.AddComponent<Quiet<InventoryManager>>();
    auto& room = managers.AddComponent<Quiet<RoomManager>>();
    managers.AddComponent<Quiet<FoodShelfManager>>();
    managers.AddComponent<Quiet<ArrangementManager>>();
    managers.AddComponent<Quiet<WardrobeMenager>>();

    player.anim = &scene.CreateObject("Pet").AddComponent<eng::Animator>(PetController());
    room.livingRoom = &scene.CreateObject("livingRoom");
    room.Kitchen = &scene.CreateObject("Kitchen");
    room.Kitchen->SetActive(false);

    coins.coinDisplay = &scene.CreateObject("CoinText").AddComponent<eng::Text>();
    coins.coinDisplaySupermarket = &scene.CreateObject("MarketCoinText").AddComponent<eng::Text>();
    coins.refusalAudio = &scene.CreateObject("CoinAudio").AddComponent<eng::AudioSource>();
    coins.refusalSound = eng::CreateClip("no-coins", 441, 1, 44100);

    levels.xpSlid = &scene.CreateObject("XpSlider").AddComponent<eng::Slider>();
    levels.percentageText = &scene.CreateObject("XpText").AddComponent<eng::Text>();
    levels.levelText = &scene.CreateObject("LevelText").AddComponent<eng::Text>();
    WireLevelUpPanel(levels, BuildLevelUpPanel(scene));
    // Pictures and fanfare of the test's own, so that rows show which field they took.
    for (const LevelManager::PictureKind& kind : LevelManager::PictureKinds())
        levels.*kind.picture = NamedSprite(kind.field);
    levels.ItemPictureOf = nullptr;  // the rows fall back on the kind pictures above
    levels.LevelUpSound = eng::CreateClip("fanfare", 441, 1, 44100);

    // Last, as in the home scene: every manager beside it is set up before it starts them.
    managers.AddComponent<Managers>();
}

class EconomyScene : public ::testing::Test {
  protected:
    static constexpr int kHome = 1;

    EconomyScene() {
        auto scripted = std::make_unique<eng::ScriptedHost>();
        host = scripted.get();
        h.engine().AddSubsystem<eng::HostBridge>(std::move(scripted));
        h.engine().AddSubsystem<eng::AnimationSystem>();
        h.engine().scenes().Register(kHome, &BuildEconomyHome);
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
    }

    // Loads (or reloads) the home; the managers have started when this returns.
    void StartHome() { h.engine().LoadSceneNow(kHome); }

    CoinManager& coins() { return *Managers::Coin(); }
    LevelManager& levels() { return *Managers::Level(); }
    eng::Animator& pet() { return *Managers::Player()->anim; }
    std::string Shown(const char* textObject) { return h.Get<eng::Text>(textObject)->text; }
    eng::Slider& slider() { return *h.Get<eng::Slider>("XpSlider"); }
    eng::GameObject& panel() { return *h.Find("LevelUpCanvas"); }
    void ShowOnly(const char* roomName) {
        for (const char* name : {"livingRoom", "Kitchen"})
            h.Find(name)->SetActive(std::string(name) == roomName);
    }

    eng::testing::Harness h;
    eng::ScriptedHost* host = nullptr;
};

}  // namespace economy_test
