/*
 * Makes a loadable resource for each catalogue item, so that containers can ask for models and
 * textures by path. Each category is walked once: an item's id gives its variant number, the
 * number picks the kind of model, and eye items also get one texture per eye. The ids gathered on
 * the way then go to the item textures in one call. The drawing itself waits inside the registered
 * functions, which therefore hold copies of what they need.
 */
#include "game/customisation/ItemResources.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Resources.h"
#include "game/art/FurnitureArt.h"
#include "game/art/ItemTextures.h"
#include "game/art/PetLook.h"
#include "game/art/PetRig.h"
#include "game/art/WardrobeArt.h"
#include "game/customisation/InstantiateItems.h"
#include "game/economy/DatabaseManager.h"

namespace {

// The number at the end of an item id less one ("wardrobe-fur-3" -> 2), or `fallback`.
int VariantOf(const std::string& id, int fallback) {
    // Only digits after the last dash count. "wardrobe-hat-0" gives -1, the empty variant, while
    // "lamp", "lamp-" and "lamp-red" all give the fallback.
    const std::size_t dash = id.rfind('-');
    if (dash == std::string::npos) return fallback;
    const std::string digits = id.substr(dash + 1);
    // At most six digits pass, so std::stoi cannot overflow or throw here.
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    return std::stoi(digits) - 1;
}

// A fur item's model: nothing to draw, it repaints the pet it is put on.
class FurDye : public eng::Component<FurDye> {
  public:
    explicit FurDye(int v = 0) : variant(v) {}
    int variant = 0;
    void OnEnable() override {
        // The search starts at the parent and stops at the nearest rig above; with no rig above,
        // enabling does nothing.
        for (eng::GameObject* o = gameObject().GetParent(); o; o = o->GetParent())
            if (auto* rig = o->GetComponent<art::PetRig>()) {
                rig->SetLook(art::FurLook(variant));
                return;
            }
    }
};

void RegisterModel(const std::string& section, const std::string& category, const std::string& id,
                   int variant) {
    const std::string path = InstantiateItems::ModelPath(section, category, id, false);
    // The first registration of a path stays, which lets the whole pass run again without
    // replacing prefabs.
    if (eng::Resources::HasPrefab(path)) return;
    if (section == "wardrobe" && category == "fur") {
        // The id and variant are captured by value because both references may be gone by the time
        // the prefab is built.
        eng::Resources::RegisterPrefab(
            path, [id, variant](eng::Scene& scene, eng::GameObject* parent) -> eng::GameObject& {
                eng::GameObject& o = scene.CreateObject(id, parent);
                // The variant goes in through the constructor so that it is already set when
                // OnEnable reads it.
                o.AddComponent<FurDye>(variant);
                return o;
            });
        return;
    }
    if (variant < 0) {
        // "wardrobe-hat-0": wearing nothing in the slot.
        eng::Resources::RegisterPrefab(
            path, [id](eng::Scene& scene, eng::GameObject* parent) -> eng::GameObject& {
                return scene.CreateObject(id, parent);
            });
        return;
    }
    eng::Resources::RegisterPrefab(
        path, [id](eng::Scene& scene, eng::GameObject* parent) -> eng::GameObject& {
            eng::GameObject& o = scene.CreateObject(id, parent);
            eng::PicturePtr picture = art::ItemPicturePtr(id);
            // Without a frame the model is one unit high: a 200 by 100 picture becomes 2 by 1.
            // This must be read before the picture is moved into the renderer below.
            glm::vec2 size{picture->size.x / picture->size.y, 1.0f};
            glm::vec2 pivot{0.5f, 0.5f};
            if (const ModelFrame* frame = parent ? parent->GetComponent<ModelFrame>() : nullptr) {
                size = frame->size;
                pivot = frame->pivot;
            }
            auto& r = o.AddComponent<eng::PictureRenderer>(std::move(picture), size);
            r.pivot = pivot;
            return o;
        });
}

void RegisterEyeHalves(const std::string& id, int variant) {
    // The right material (".../1") shows the pet's right eye, the left one (".../2") its left.
    const struct {
        const char* suffix;
        art::EyeSide side;
    } halves[] = {{"/1", art::EyeSide::Right}, {"/2", art::EyeSide::Left}};
    for (const auto& half : halves) {
        const std::string full = "Textures/wardrobe/eyes/" + id + half.suffix;
        // Each half is checked by itself, so one that exists already does not keep the other from
        // being registered.
        if (eng::Resources::Exists<eng::Texture>(full)) continue;
        // A copy for the factory, which outlives this loop and its array.
        const art::EyeSide side = half.side;
        eng::Resources::RegisterFactory<eng::Texture>(full, [variant, side] {
            const eng::PicturePtr pic = art::EyePicturePtr(variant, side);
            return eng::Texture::FromPicture(
                pic->name, pic, static_cast<int>(art::kEyeWidth * art::kItemTextureScale),
                static_cast<int>(art::kEyeHeight * art::kItemTextureScale));
        });
    }
}

}  // namespace

void RegisterItemResources(const DatabaseManager& database) {
    for (const ItemCategory& c : kItemCategories) {
        const std::string section(c.section);
        const std::string category(c.category);
        const ItemList& items = database.GetItemList(section, category);
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string& id = items[i]->ID;
            ids.push_back(id);
            // The list position is the fallback, so an id without a number at its end still gets a
            // variant of its own place.
            const int variant = VariantOf(id, static_cast<int>(i));
            RegisterModel(section, category, id, variant);
            if (section == "wardrobe" && category == "eyes") RegisterEyeHalves(id, variant);
        }
        art::RegisterItemTextures(section, category, ids);
    }
}
