/*
 * Adds the game's state to a JSON dump, one key for each section, and changes nothing in the game.
 * DumpHostState calls a helper for the adverts, notifications and panels and adds the pager and
 * the loading state itself. The adverts and notifications are written in every scene, while the
 * other keys appear only where their component exists, so a reader must expect them to be absent.
 */
#include "game/scenes/HostDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "game/core/Loading.h"
#include "game/core/Managers.h"
#include "game/home/Gift.h"
#include "game/home/RoomManager.h"
#include "game/host/ScrollSnapRect.h"
#include "game/host/adsVanta.h"
#include "game/needs/NotificationManager.h"

namespace {

// Tests the object's own flag and not its parents', so a panel switched on under a hidden parent
// still counts as shown. An empty reference counts as hidden.
bool Shown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

// Without a RoomManager the "panels" key is left out altogether; without a Gift only "gift" reads
// false.
void DumpPanels(eng::Engine& engine, nlohmann::json& out) {
    const RoomManager* room = engine.scene().FindComponent<RoomManager>(true);
    if (!room) return;
    const Gift* gift = engine.scene().FindComponent<Gift>(true);
    out["panels"] = {{"quit", Shown(room->QuitPanel)},
                     {"gift", gift && gift->panelShown()},
                     {"settings", Shown(room->Settingspanel)},
                     {"interstitial", Shown(room->InterStitial)},
                     {"openPause", room->OpenPause}};
}

// The defaults stand when there is no controller. The reward flag is static and can be read even
// then.
void DumpAds(nlohmann::json& out) {
    nlohmann::json ads = {{"IMA_rewardVideo", adsVanta::IMA_rewardVideo},
                          {"videoCheckRunning", false},
                          {"potionOffer", nullptr}};
    if (const adsVanta* controller = adsVanta::Instance) {
        ads["videoCheckRunning"] = controller->videoCheckRunning();
        const std::string offer = controller->potionOffer();
        // An empty offer stays null in the dump, so readers test for one value only.
        if (!offer.empty()) ads["potionOffer"] = offer;
    }
    out["ads"] = std::move(ads);
}

void DumpNotifications(eng::Engine& engine, nlohmann::json& out) {
    nlohmann::json n = {{"queue", nlohmann::json::array()}, {"sent", nlohmann::json::array()}};
    if (const auto* manager = engine.scene().FindComponent<NotificationManager>(true)) {
        // Each entry becomes a pair in the order delay, category.
        for (const auto& [delay, category] : manager->queue())
            n["queue"].push_back({delay, category});
        n["sent"] = manager->sent();
    }
    // What the simulated phone still holds back, and what came due while the game ran.
    if (auto* bridge = engine.GetSubsystem<eng::HostBridge>())
        if (const auto* sim = bridge->hostAs<eng::SimulatedHost>()) {
            nlohmann::json scheduled = nlohmann::json::array();
            for (const auto& s : sim->scheduledNotifications())
                scheduled.push_back({{"secondsLeft", s.secondsLeft}, {"text", s.text}});
            // Present only when the host is the simulated one; on another host both host keys are
            // missing.
            n["hostScheduled"] = std::move(scheduled);
            n["hostShown"] = sim->dueNotifications();
        }
    out["notifications"] = std::move(n);
}

}  // namespace

void DumpHostState(eng::Engine& engine, nlohmann::json& out) {
    DumpAds(out);
    DumpNotifications(engine, out);
    DumpPanels(engine, out);
    // The pager sets itself up when the promotion panel is first shown.
    if (const ScrollSnapRect* pager = ScrollSnapRect::Instance)
        out["pager"] = {{"page", pager->currentPage()}};
    else if (engine.scene().FindComponent<ScrollSnapRect>(true))
        out["pager"] = {{"page", nullptr}};
    if (const Loading* loading = engine.scene().FindComponent<Loading>(true))
        out["loading"] = {{"counter", loading->counter}, {"AdOk", loading->AdOk}};
}
