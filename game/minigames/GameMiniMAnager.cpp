/*
 * Turns eleven launchers, exposed by name, into one shared path: each picks a sequence name and a
 * scene number, Start refuses a game that cannot be loaded, and Launch saves, waits and then
 * changes scene. The two store launchers pass a negative marker instead of a scene number and end
 * at the promotion panel. Saving comes before the wait, so the state is already written if the
 * wait is cut short.
 */
#include "game/minigames/GameMiniMAnager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/home/RoomManager.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/Moneyyy.h"
#include "game/needs/PlayerManager.h"

namespace {
constexpr int kPromotionPanel = -1;
}

GameMiniMAnager::GameMiniMAnager() {
    Expose("OpenCircle", &GameMiniMAnager::OpenCircle);
    Expose("OpenJump", &GameMiniMAnager::OpenJump);
    Expose("CatFly", &GameMiniMAnager::CatFly);
    Expose("OpenSatici", &GameMiniMAnager::OpenSatici);
    Expose("OpenCircleShoot", &GameMiniMAnager::OpenCircleShoot);
    Expose("OpenStrela", &GameMiniMAnager::OpenStrela);
    Expose("OpenCircleShoot1", &GameMiniMAnager::OpenCircleShoot1);
    Expose("OpenSnake", &GameMiniMAnager::OpenSnake);
    Expose("OpenClock", &GameMiniMAnager::OpenClock);
    Expose("OpenStore1", &GameMiniMAnager::OpenStore1);
    Expose("OpenStore2", &GameMiniMAnager::OpenStore2);
}

void GameMiniMAnager::OpenCircle() {
    Start("Waith1", MiniGameScenes::ColourCircle);
}
void GameMiniMAnager::OpenJump() {
    Start("Waith2", MiniGameScenes::TapAndJump);
}
void GameMiniMAnager::CatFly() {
    Start("Waith3", MiniGameScenes::MazeBalls);
}
void GameMiniMAnager::OpenSatici() {
    Start("Waith4", MiniGameScenes::MazeBalls);
}
void GameMiniMAnager::OpenCircleShoot() {
    Start("Waith5", MiniGameScenes::CarDodge);
}
void GameMiniMAnager::OpenStrela() {
    Start("Waith6", MiniGameScenes::Archery);
}
void GameMiniMAnager::OpenCircleShoot1() {
    Start("Waith7", MiniGameScenes::CircleShooter);
}
void GameMiniMAnager::OpenSnake() {
    Start("Waith8", MiniGameScenes::Snake);
}
void GameMiniMAnager::OpenClock() {
    Start("Waith9", MiniGameScenes::ClockLevels);
}
void GameMiniMAnager::OpenStore1() {
    Start("WaithStore1", kPromotionPanel);
}
void GameMiniMAnager::OpenStore2() {
    Start("WaithStore2", kPromotionPanel);
}

// Both tables must know the number: the registry tells mini-games from other scenes, and the scene
// manager must have the scene to load.
bool GameMiniMAnager::CanLaunch(int scene) const {
    return MiniGameRegistry::Find(scene) != nullptr && engine().scenes().Has(scene);
}

void GameMiniMAnager::Start(const char* sequenceName, int scene) {
    // The marker -1 is let through before CanLaunch, which looks for a registered game; the
    // numbers in MiniGameScenes run from 2 to 9, so the store pages would be refused.
    if (scene != kPromotionPanel && !CanLaunch(scene)) {
        eng::LogInfo("mini-game scene " + std::to_string(scene) + " is not built yet");
        return;
    }
    StartSequence(sequenceName, Launch(scene));
}

eng::Sequence GameMiniMAnager::Launch(int scene) {
    // Its presence tells the home scene that saved state exists.
    if (!Preferences::HasKey(PrefsKeys::firstLaunch))
        Preferences::SetInt(PrefsKeys::firstLaunch, 1);
    if (PlayerManager* player = Managers::Player()) player->AutoSave();
    if (RoomManager* room = Managers::Room()) room->SaveLastRoom();
    if (Moneyyy::MoneyPaid) {
        // Launched within the home's first second: the last visit is paid but its carry-over
        // is not cleared yet, and the next game would count it again.
        Moneyyy::Money = 0;
        Preferences::SetInt(PrefsKeys::CircleCoins, 0);
        Preferences::SetInt(PrefsKeys::MoneyCircle, 0);
    }
    // This flush covers the first-launch mark and any coin keys cleared above, so it must stay
    // after them and ahead of the scene load.
    Preferences::Save();
    co_await eng::WaitSeconds(launchWait);
    if (scene == kPromotionPanel)
        OpenPromotionPanel();
    else
        engine().scenes().LoadScene(scene);
}

void GameMiniMAnager::OpenPromotionPanel() {
    // The settings controller opens the promotion panel at its page; without it, the panel
    // itself is shown.
    if (eng::GameObject* settings = scene().Find("GameManagers")) {
        // The operation is looked up by name, so the controller's type is not needed here. The
        // first component that has it is called, and the return keeps the fallback below from
        // opening a panel as well.
        for (eng::Behaviour* b : settings->GetComponents<eng::Behaviour>())
            if (b->HasOperation("OpenInterStitial")) {
                b->CallOperation("OpenInterStitial");
                return;
            }
    }
    if (RoomManager* room = Managers::Room())
        if (room->InterStitial) room->InterStitial->SetActive(true);
}
