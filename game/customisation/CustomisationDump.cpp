/*
 * Adds the state of the arrangement and wardrobe modes to a JSON object, reading it from the
 * managers, the item containers and the preferences store without changing any of them. One pass
 * over the containers collects the selections, the shown variants and the worn outfit, and Panel
 * describes the shared item panel.
 */
#include "game/customisation/CustomisationDump.h"

#include <nlohmann/json.hpp>

#include <string>
#include "engine/core/Scene.h"
#include "game/art/PetRig.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/InstantiateItems.h"
#include "game/customisation/ItemContainers.h"
#include "game/customisation/WardrobeMenager.h"

namespace {

// With no container tapped yet, "container" and "variant" are null and "bought" is false. Both
// arms of each conditional are wrapped in json because they need a common type.
nlohmann::json Panel(const ArrangementManager& a) {
    nlohmann::json panel = nlohmann::json::object();
    panel["shown"] = a.arrangementPanel && a.arrangementPanel->activeInHierarchy();
    panel["earlyPanel"] = a.BuyNowPanel && a.BuyNowPanel->activeInHierarchy();
    panel["_itemPrice"] = a._itemPrice;
    const InstantiateItems* last = a._lastInstanciateItemsUsed;
    const Item* item = last ? last->getCurrentItem() : nullptr;
    panel["container"] = last ? nlohmann::json(last->_selectedItemPrefs) : nlohmann::json(nullptr);
    panel["variant"] = item ? nlohmann::json(item->ID) : nlohmann::json(nullptr);
    panel["bought"] = item && item->Bought;
    return panel;
}

}  // namespace

void DumpCustomisationState(const eng::Scene& scene, nlohmann::json& out) {
    const ArrangementManager* a = Managers::Arrangement();
    const WardrobeMenager* w = Managers::Wardrobe();
    // Returning before the first write leaves `out` as it was.
    if (!a || !w) return;

    nlohmann::json selections = nlohmann::json::object();
    nlohmann::json worn = nlohmann::json::object();
    nlohmann::json showing = nlohmann::json::object();
    // Every container, also those of rooms not shown yet (which still show the scene's model).
    for (const InstantiateItems* c : scene.FindComponents<InstantiateItems>(true)) {
        const eng::GameObject& o = c->gameObject();
        const bool outfit = o.CompareTag(customisation::kWardrobeContainer);
        // Containers with neither tag are left out, and only outfit containers go on to the "worn"
        // part.
        if (!outfit && !o.CompareTag(customisation::kItemContainer)) continue;
        const std::string key =
            InstantiateItems::SelectionKey(c->JSONLevel0, c->JSONLevel1, c->uniqueID);
        // This is the stored number, whereas "worn" below uses the container's own _selectedItem.
        // The two can differ between a selection and the save that follows it.
        selections[key] = Preferences::GetInt(key, 0);
        // A container that has not run Awake has no shown id yet, so it reports null rather than
        // an empty name.
        showing[key] = c->created() ? nlohmann::json(c->shownItemId()) : nlohmann::json(nullptr);
        if (!outfit) continue;
        // itemCount() is 0 while no list is attached, so this test also guards the use of _items
        // below.
        const bool inRange = c->_selectedItem >= 0 && c->_selectedItem < c->itemCount();
        worn[c->JSONLevel1] =
            inRange ? nlohmann::json((*c->_items)[static_cast<std::size_t>(c->_selectedItem)]->ID)
                    : nlohmann::json(nullptr);
    }

    out["arrangement"] = {{"active", a->isActiveArrangment},
                          {"Buyed", a->Buyed},
                          {"panel", Panel(*a)},
                          {"selections", std::move(selections)},
                          {"showing", std::move(showing)}};
    // Remains null when the scene has no pet rig; otherwise the two numbers become a JSON array.
    nlohmann::json gaze = nullptr;
    if (const art::PetRig* rig = scene.FindComponent<art::PetRig>(true))
        gaze = {rig->gaze().x, rig->gaze().y};
    out["wardrobe"] = {{"active", w->isActiveWarderobe},
                       {"worn", std::move(worn)},
                       {"_eyesCNT", w->_eyesCNT},
                       {"gaze", std::move(gaze)}};
}
