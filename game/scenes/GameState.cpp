/*
 * Collects the running game's state into one JSON object that is passed from dumper to dumper,
 * each adding to it. The mini-game and host parts run whatever scene is loaded; the rest runs only
 * while the scene holds a Managers component. From there, state is read through the static manager
 * accessors, and a null manager is either reported as absent or its keys are left out.
 */
#include "game/scenes/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/core/Managers.h"
#include "game/core/PrefsManager.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/CustomisationDump.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryDump.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/LevelManager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/TouchDump.h"
#include "game/minigames/MiniGameDump.h"
#include "game/scenes/HostDump.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/BathSleepDump.h"
#include "game/talking/TalkingDump.h"
#include "game/scenes/NeedBubbleDump.h"

namespace {
// A template because the managers are passed by their own types; M needs only a status() that
// ToString accepts. A null manager becomes "missing", so it can be told from one that has not
// started.
template <class M>
void AddStatus(nlohmann::json& out, const char* name, const M* manager) {
    out[name] = manager ? ToString(manager->status()) : "missing";
}

// Takes the eat, play, WC and sleep managers through their shared meter type. A null meter gives a
// null value, so its key stays in the output.
nlohmann::json Meter(const NeedMeter* meter) {
    if (!meter) return nullptr;
    return {{"value", meter->value},
            {"decSpeed", meter->decSpeed},
            {"incSpeed", meter->incSpeed},
            {"rising", meter->incValueCoroutineIsRunning},
            {"falling", meter->decValueCoroutineIsRunning}};
}

// Without a player manager neither "pet" nor "meters" is written. Without a room manager or a
// character only the position is null.
void AddPet(nlohmann::json& out) {
    const PlayerManager* player = Managers::Player();
    const RoomManager* room = Managers::Room();
    if (!player) return;
    nlohmann::json pet = nlohmann::json::object();
    // No animator gives an empty string, so "state" stays a string.
    pet["state"] = player->anim ? player->anim->GetCurrentStateName() : std::string();
    pet["awake"] = player->isAwake;
    if (room && room->Character) {
        const glm::vec3 p = room->Character->transform.GetPosition();
        pet["position"] = {p.x, p.y, p.z};
    } else {
        pet["position"] = nullptr;
    }
    out["pet"] = std::move(pet);
    out["meters"] = {{"hunger", Meter(player->eat)},
                     {"happiness", Meter(player->play)},
                     {"toilet", Meter(player->wc)},
                     {"sleep", Meter(player->sleep)}};
}
}  // namespace

void DumpGameState(eng::Engine& engine, nlohmann::json& out) {
    // Called before the check for the home scene, which returns early everywhere else.
    DumpMiniGameState(engine, out);
    DumpHostState(engine, out);
    // The registry's accessors outlive the home scene; report them only while it is loaded.
    if (!engine.scene().FindComponent<Managers>(true)) return;
    nlohmann::json managers = nlohmann::json::object();
    AddStatus(managers, "Prefs", Managers::Prefs());
    AddStatus(managers, "Player", Managers::Player());
    AddStatus(managers, "Database", Managers::Database());
    AddStatus(managers, "Coin", Managers::Coin());
    AddStatus(managers, "Level", Managers::Level());
    AddStatus(managers, "Inventory", Managers::Inventory());
    AddStatus(managers, "Room", Managers::Room());
    AddStatus(managers, "FoodShelf", Managers::FoodShelf());
    AddStatus(managers, "Arrangement", Managers::Arrangement());
    AddStatus(managers, "Wardrobe", Managers::Wardrobe());
    out["managers"] = std::move(managers);

    // From here on a null manager leaves its keys out, unlike the list above, which names all ten.
    // The room is written as its enum's number.
    if (const RoomManager* room = Managers::Room())
        out["room"] = static_cast<int>(room->lastLoadedRoom);
    AddPet(out);
    if (const CoinManager* coins = Managers::Coin()) out["coins"] = coins->value;
    if (const LevelManager* level = Managers::Level()) {
        out["level"] = level->level;
        out["xp"] = level->_xp;
        out["xpToLevelUp"] = level->_xpToLevelUp;
    }
    DumpInventoryState(out);
    DumpBathAndSleepState(engine.scene(), out);
    DumpNeedBubble(engine, out);
    DumpCustomisationState(engine.scene(), out);
    DumpTalkingState(engine, out);
    DumpTouchState(engine, out);
}
