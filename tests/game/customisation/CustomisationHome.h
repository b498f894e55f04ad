#pragma once
// The real home scene for the customisation tests: a later run with the coins and level a test
// asks for, the modes entered and left through their controls, and the containers at hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/core/Managers.h"
#include "game/core/PrefsKeys.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/InstantiateItems.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/GameScenes.h"

namespace customisation_test {

class CustomisationHome : public ::testing::Test {
  protected:
    CustomisationHome() {
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
        h.engine().AddSubsystem<eng::HostBridge>(std::make_unique<eng::ScriptedHost>());
        input = &h.engine().AddSubsystem<eng::Input>();
        h.engine().AddSubsystem<eng::AnimationSystem>();
        RegisterGameScenes(h.engine().scenes());
    }

    // A game that has run before, last shown in `room`, with `coins` and at `level`.
    void Start(int coins, int level, Rooms room = Rooms::LivingRoom) {
        h.store().SetInt(PrefsKeys::firstLaunch, 1);
        h.store().SetInt(PrefsKeys::lastLoadedRoom, static_cast<int>(room));
        h.store().SetInt(PrefsKeys::isAwake, 1);
        h.store().SetInt(PrefsKeys::coins, coins);
        h.store().SetInt(PrefsKeys::level, level);
        // Content, so that no need (a toilet visit) takes over a room: a first load, the meters
        // filled, and a restart that saves and loads them with no time away.
        Restart();
        PlayerManager& player = *Managers::Player();
        for (NeedMeter* meter :
             {static_cast<NeedMeter*>(player.eat), static_cast<NeedMeter*>(player.play),
              static_cast<NeedMeter*>(player.wc), static_cast<NeedMeter*>(player.sleep)})
            meter->value = 90.0f;
        Restart();
    }
    // Loads the home scene again from the store as it is (a restart of the game).
    void Restart() {
        h.engine().LoadSceneNow(SceneNumbers::Home);
        h.Seconds(0.3);
    }

    ArrangementManager& arrangement() { return *Managers::Arrangement(); }
    WardrobeMenager& wardrobe() { return *Managers::Wardrobe(); }
    int coins() { return Managers::Coin()->value; }
    std::string petState() { return Managers::Player()->anim->GetCurrentStateName(); }

    InstantiateItems& Container(const std::string& object) {
        InstantiateItems* c = h.Get<InstantiateItems>(object);
        EXPECT_NE(c, nullptr) << object;
        return *c;
    }
    // The id of the variant a container shows: its model's name, or its texture's picture.
    std::string Shows(const std::string& object) { return Container(object).shownItemId(); }
    std::string ModelOf(const std::string& object) {
        const auto& children = h.Find(object)->children();
        return children.empty() ? std::string() : children.front()->name;
    }

    // A click on a shown button, as the player's tap gives it.
    void Click(const std::string& object) {
        eng::GameObject* o = h.Find(object);
        ASSERT_NE(o, nullptr) << object << " is not shown";
        auto* button = o->GetComponent<eng::Button>();
        ASSERT_NE(button, nullptr) << object;
        button->Click();
        h.Frames(1);
    }
    bool Shown(const std::string& object) {
        eng::GameObject* o = h.scene().FindIncludingInactive(object);
        EXPECT_NE(o, nullptr) << object;
        return o && o->activeInHierarchy();
    }
    void EnterArrangement() {
        Click("ArrangeIcon");
        h.Seconds(1.1);
        ASSERT_TRUE(arrangement().isActiveArrangment);
    }
    void OpenWardrobe() {
        Click("WarderobeIcon");
        h.Seconds(1.1);
        ASSERT_TRUE(wardrobe().isActiveWarderobe);
    }
    // The mode's leave control.
    void Leave(const char* control = "exitArrangementButton") { Click(control); }

    eng::testing::Harness h;
    eng::Input* input = nullptr;
};

}  // namespace customisation_test
