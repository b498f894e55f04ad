/*
 * Reads and changes a slot's look through two possible carriers, a food renderer or an interface
 * image. Reading functions ask the renderer first and turn to the image only when there is none,
 * while writing functions update both, so a slot that has both stays consistent.
 */
#include "game/economy/ShelfSlotLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"

namespace shelfslot {

namespace {

// A renderer that shows food: the first renderer that is not a text label. Looked up every
// frame, so through the object's kept answers: the first renderer is a label exactly when it is
// the first label.
eng::Renderer* FoodRenderer(const eng::GameObject& slot) {
    eng::Renderer* first = slot.GetComponent<eng::Renderer>();
    // With a label first and a food renderer second, both lookups return the label, so the list is
    // walked and the second is returned. A slot holding only labels gives null, which sends
    // callers on to the image.
    if (!first || first != slot.GetComponent<eng::TextMesh>()) return first;
    for (const auto& c : slot.components())
        if (auto* r = dynamic_cast<eng::Renderer*>(c.get()); r && !dynamic_cast<eng::TextMesh*>(r))
            return r;
    return nullptr;
}

eng::SpritePtr SpriteOf(const eng::TexturePtr& texture) {
    return texture ? eng::Sprite::Create(texture) : nullptr;
}

}  // namespace

bool Shown(const eng::GameObject& slot) {
    if (const eng::Renderer* r = FoodRenderer(slot)) return r->visible();
    if (const eng::Image* i = slot.GetComponent<eng::Image>()) return i->enabled();
    return false;
}

void Show(eng::GameObject& slot, bool shown) {
    if (eng::Renderer* r = FoodRenderer(slot)) r->SetVisible(shown);
    if (eng::Image* i = slot.GetComponent<eng::Image>()) i->SetEnabled(shown);
}

eng::TexturePtr Texture(const eng::GameObject& slot) {
    if (const eng::Renderer* r = FoodRenderer(slot))
        return r->sharedMaterial() ? r->sharedMaterial()->mainTexture : nullptr;
    if (const eng::Image* i = slot.GetComponent<eng::Image>())
        return i->sprite ? i->sprite->texture : nullptr;
    return nullptr;
}

std::string TextureName(const eng::GameObject& slot) {
    const eng::TexturePtr t = Texture(slot);
    return t ? t->name : std::string();
}

void PutTexture(eng::GameObject& slot, eng::TexturePtr texture) {
    // Uses material(), the slot's own, and not sharedMaterial(), so other slots that share a
    // material keep their texture.
    if (eng::Renderer* r = FoodRenderer(slot)) r->material().mainTexture = texture;
    if (eng::Image* i = slot.GetComponent<eng::Image>()) i->sprite = SpriteOf(texture);
}

eng::MaterialPtr CopyLook(const eng::GameObject& from, eng::GameObject& to) {
    const eng::Renderer* source = FoodRenderer(from);
    // Copying keeps later changes to one slot from showing on the other. A source without a
    // renderer material, such as an image, gets a new white one built from its texture and texture
    // name.
    eng::MaterialPtr material =
        source && source->sharedMaterial()
            ? eng::Material::CopyOf(*source->sharedMaterial())
            : eng::Material::Create(TextureName(from), eng::Color::White(), Texture(from));
    if (eng::Renderer* r = FoodRenderer(to)) r->SetSharedMaterial(material);
    if (eng::Image* i = to.GetComponent<eng::Image>()) {
        const eng::Image* picture = from.GetComponent<eng::Image>();
        i->sprite = picture ? picture->sprite : SpriteOf(material->mainTexture);
    }
    return material;
}

void PutMaterial(eng::GameObject& object, const eng::MaterialPtr& material) {
    if (eng::Renderer* r = FoodRenderer(object)) r->SetSharedMaterial(material);
    if (eng::Image* i = object.GetComponent<eng::Image>()) {
        // A null material clears the picture and resets the tint to white, so no earlier colour
        // remains.
        i->sprite = material ? SpriteOf(material->mainTexture) : nullptr;
        i->color = material ? material->color : eng::Color::White();
    }
}

}  // namespace shelfslot
