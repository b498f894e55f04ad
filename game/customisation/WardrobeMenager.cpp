/*
 * Switches the wardrobe mode on and off and cycles the pet's eye textures. Opening plays the
 * furniture's animation and enters the mode a second later through WardrobeMode, the one place
 * that changes the mode flag. Leaving restores and saves the outfit slots before the everyday
 * controls return.
 */
#include "game/customisation/WardrobeMenager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/Resources.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/InstantiateItems.h"
#include "game/customisation/ItemContainers.h"
#include "game/economy/DatabaseManager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/Xylophone.h"
#include "game/needs/PlayerManager.h"

namespace {
// Scene references may be left empty; those are skipped.
void Show(const eng::ObjectRef& o, bool value) {
    if (o) o->SetActive(value);
}
}  // namespace

WardrobeMenager::WardrobeMenager() {
    Expose("OpenWardrobe", &WardrobeMenager::OpenWardrobe);
    Expose("CicleEyes", &WardrobeMenager::CicleEyes);
}

void WardrobeMenager::Startup() {
    if (DatabaseManager* db = Managers::Database()) _eyesList = &db->eyesList();
    // One before the first variant, so the first call of CicleEyes lands on 0.
    _eyesCNT = -1;
    setStatus(ManagerStatus::Started);
}

void WardrobeMenager::OpenWardrobe() {
    if (isActiveWarderobe) return;
    if (WarderobeAnim) WarderobeAnim->Play("warderobe");
    StartSequence(OpenAfterAnimation());
}

eng::Sequence WardrobeMenager::OpenAfterAnimation() {
    co_await eng::WaitSeconds(1.0);
    WardrobeMode(true);
}

void WardrobeMenager::WardrobeMode(bool isActive) {
    // Read before the flag changes: leaving may be requested while the mode is off, and the
    // purchase answer below must tell the two apart.
    const bool wasActive = isActiveWarderobe;
    isActiveWarderobe = isActive;
    RoomManager* room = Managers::Room();
    // The icon stays hidden on leaving while the xylophone is open.
    if (room) Show(room->KsilofonIkonica, !isActive && !Xylophone::IsOpenXyl);
    _eyesCNTMax = _eyesList ? static_cast<std::int32_t>(_eyesList->size()) : 0;

    // In the bedroom, entering ends here: the flag, the icon and the eye count have changed, but
    // the canvas and the controls stay as they were.
    if (isActive && room && room->isShown(Rooms::BedRoom)) return;

    if (!isActive) {
        Show(ArrangementPanel, false);
        for (InstantiateItems* slot :
             customisation::Containers(gameObject().scene(), customisation::kWardrobeContainer)) {
            // A variant that was only being browsed is replaced by the selected one before the
            // slot is saved.
            slot->InstantiateSelectedItem();
            slot->SaveItemsUsed();
        }
        // The pet shows off a new outfit once, when the wardrobe it was bought in is left; a
        // purchase of furniture is the arrangement mode's to answer.
        ArrangementManager* arrangement = Managers::Arrangement();
        if (wasActive && arrangement && arrangement->Buyed == 1) {
            if (PlayerManager* player = Managers::Player())
                if (player->anim) player->anim->Play("19_Odeca_prom");
            arrangement->Buyed = 0;
        }
    }

    Show(WardrobeCanvas, isActive);
    Show(ExitWardrobeMode, isActive);
    for (const eng::ObjectRef* o :
         {&PlayerUI, &EnterArrangementMode, &EnterWardrobeMode, &MiniGames})
        Show(*o, !isActive);
    if (room) Show(room->MarketingIcon, !isActive);

    if (isActive)
        if (eng::GameObject* mic = gameObject().scene().Find("MikrofonPonavljac"))
            gameObject().scene().SendMessageTo(*mic, "stopzasobe", nullptr);
}

void WardrobeMenager::CicleEyes() {
    if (!_eyesList || _eyesList->empty()) return;
    const auto count = static_cast<std::int32_t>(_eyesList->size());
    // Wraps around: with three variants the counter runs 0, 1, 2, 0.
    _eyesCNT = (_eyesCNT + 1) % count;
    const std::string& id = (*_eyesList)[static_cast<std::size_t>(_eyesCNT)]->ID;
    // The left eye's material takes the texture named for the viewer's right, and the other way.
    if (leftEye)
        leftEye->mainTexture =
            eng::Resources::LoadTexture("Textures/wardrobe/eyes/" + id + "/right");
    if (rightEye)
        rightEye->mainTexture =
            eng::Resources::LoadTexture("Textures/wardrobe/eyes/" + id + "/left");
}

void WardrobeMenager::OnApplicationFocus(bool hasFocus) {
    // On regaining focus with the mode on, the controls below are hidden again; losing focus
    // changes nothing.
    if (!hasFocus || !isActiveWarderobe) return;
    for (const eng::ObjectRef* o : {&EnterWardrobeMode, &MiniGames, &PlayerUI})
        Show(*o, false);
}
