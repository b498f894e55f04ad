/*
 * Opens and closes the settings popup, opens the promotion panel at a matching page, and hands two
 * addresses to the host. The popup and the promotion panel both hide the ad banner on opening, and
 * QuitSettings shows it again. The methods are exposed by name, which lets the room manager's back
 * key close the popup with a message.
 */
#include "game/home/Settings1.h"

#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Image.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/home/RoomManager.h"
#include "game/host/ScrollSnapRect.h"
#include "game/host/adsVanta.h"

namespace {
void Show(const eng::ObjectRef& o, bool value) {
    if (o) o->SetActive(value);
}
void OpenAddress(const std::string& address) {
    eng::Engine* engine = eng::Engine::Current();
    // Without a running engine or a host bridge the request is dropped silently.
    if (!engine || !engine->GetSubsystem<eng::HostBridge>()) return;
    eng::HostBridge::Of(*engine).OpenUrl(address);
}
}  // namespace

Settings1::Settings1() {
    Expose("OpenSet", &Settings1::OpenSet);
    Expose("QuitSettings", &Settings1::QuitSettings);
    Expose("OpenInterStitial", &Settings1::OpenInterStitial);
    Expose("Privacy", &Settings1::Privacy);
    Expose("MoreGames", &Settings1::MoreGames);
}

void Settings1::Start() {
    Show(SetPopUp, false);
}

void Settings1::OpenSet() {
    Show(SetPopUp, true);
    adsVanta::HideBanner();
}

void Settings1::QuitSettings() {
    // The player's main controls, which the arrangement mode hides.
    if (ArrangementManager* arrangement = Managers::Arrangement())
        Show(arrangement->playerUI, true);
    adsVanta::ShowBanner();
    Show(SetPopUp, false);
}

void Settings1::OpenInterStitial() {
    RoomManager* room = Managers::Room();
    // Without a room manager nothing opens and the banner stays as it is.
    if (!room) return;
    Show(room->InterStitial, true);
    if (room->MarketingIcon) {
        const eng::Image* icon = room->MarketingIcon->GetComponent<eng::Image>();
        const std::string shown = icon && icon->sprite ? icon->sprite->name : std::string();
        // The search runs to the end, so the last of several equal names wins. With pairs (a, 1)
        // and (b, 3), sprite b gives page 3; an unlisted sprite keeps the earlier page.
        for (const auto& [picture, pageOfPicture] : iconPages)
            if (picture == shown) page = pageOfPicture;
    }
    // The panel is already active here. A pager that is not set up yet stores the page and applies
    // it in its Start.
    if (ScrollSnapRect::Instance) ScrollSnapRect::Instance->LerpToPage(page);
    adsVanta::HideBanner();
}

void Settings1::Privacy() {
    OpenAddress(privacyAddress);
}

void Settings1::MoreGames() {
    OpenAddress(moreGamesAddress);
}
