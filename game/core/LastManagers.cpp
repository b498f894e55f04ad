/*
 * Makes copies of a set of managers that can outlive the scene they came from. Each manager is
 * copied whole into the result's owning list, then the copy's pointers to scene objects are set to
 * null so that they can't dangle. The player is a special case, since its four meters are objects
 * of their own and are copied along with it. The live managers are read and left unchanged.
 */
#include "game/core/LastManagers.h"

#include "game/core/PrefsManager.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/LevelManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"

namespace {

// Copies through the concrete type T, so nothing is sliced off although the list holds base
// pointers. The returned pointer stays valid when the list grows or is moved, because the object
// itself stays where it is on the heap. A null manager gives null and adds nothing to the list.
template <class T>
T* Keep(const T* live, LastManagers& out) {
    if (!live) return nullptr;
    auto copy = std::make_unique<T>(*live);
    T* kept = copy.get();
    out.owned.push_back(std::move(copy));
    return kept;
}

// Accepts null because a player may lack a meter, for which Keep returns null.
void DetachMeter(NeedMeter* meter) {
    if (!meter) return;
    meter->slid = nullptr;
    meter->percentageText = nullptr;
}

}  // namespace

LastManagers CopyLastManagers(const LastManagers& live) {
    LastManagers out;
    out.database = Keep(live.database, out);
    out.prefs = Keep(live.prefs, out);
    // The assignment is also the test: a missing manager stays null and its clearing is skipped. A
    // new scene reference in one of these classes needs a matching line in its block, or the copy
    // would keep pointing into the old scene.
    if ((out.arrangement = Keep(live.arrangement, out))) {
        ArrangementManager& a = *out.arrangement;
        a._lastInstanciateItemsUsed = nullptr;
        a.itemTitle = a.itemPriceText = a.itemUnlockLevelText = nullptr;
        a.TekstLevel = a.PareText = nullptr;
        a.ArangmentIcon = nullptr;
        a.Global = nullptr;
    }
    if ((out.wardrobe = Keep(live.wardrobe, out))) {
        out.wardrobe->_eyesList = nullptr;  // a list of the scene's catalogue
        out.wardrobe->WarderobeAnim = nullptr;
    }

    if ((out.player = Keep(live.player, out))) {
        PlayerManager& p = *out.player;
        p.anim = nullptr;
        // The copied player still points at the live meters here. Each pointer is replaced by a
        // copy first, so that the detaching below changes the copies and not the meters of the
        // scene.
        p.play = Keep(p.play, out);
        p.eat = Keep(p.eat, out);
        p.wc = Keep(p.wc, out);
        p.sleep = Keep(p.sleep, out);
        // The casts give the list one element type; a null meter stays null through them.
        for (NeedMeter* m : {static_cast<NeedMeter*>(p.play), static_cast<NeedMeter*>(p.eat),
                             static_cast<NeedMeter*>(p.wc), static_cast<NeedMeter*>(p.sleep)})
            DetachMeter(m);
    }
    if ((out.coin = Keep(live.coin, out))) {
        out.coin->coinDisplay = nullptr;
        out.coin->coinDisplaySupermarket = nullptr;
        out.coin->refusalAudio = nullptr;
    }
    if ((out.level = Keep(live.level, out))) {
        LevelManager& l = *out.level;
        l.xpSlid = nullptr;
        l.percentageText = nullptr;
        l.levelText = nullptr;
        l.levelUpLevel = nullptr;
        l.levelUpCoins = nullptr;
        l.LevelUpAudio = nullptr;
    }
    if ((out.inventory = Keep(live.inventory, out))) {
        InventoryManager& i = *out.inventory;
        // By reference, so that the slots themselves are cleared and not temporaries.
        for (FoodContainer& slot : i.foodContainers)
            slot.count = nullptr;
        i.PrviText = nullptr;
        i.DrugiText = nullptr;
        i.TreciText = nullptr;
        i._Global = nullptr;
    }
    if ((out.room = Keep(live.room, out))) {
        RoomManager& r = *out.room;
        r._anim = nullptr;
        r.PlayButton = r.EatButton = r.WcButton = r.SleepButton = nullptr;
        r.GlobalAudioSource = nullptr;
        r.mixer = nullptr;
        r.Baner = nullptr;
    }
    if ((out.foodShelf = Keep(live.foodShelf, out))) {
        out.foodShelf->FoodTypeDisplay = nullptr;
        out.foodShelf->_Global = nullptr;
        out.foodShelf->_food = nullptr;  // a list of the scene's catalogue
    }
    // The owning list leaves together with the raw pointers, which are good for as long as the
    // caller keeps that list.
    return out;
}
