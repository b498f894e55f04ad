#pragma once
// How a food slot looks, whether it is drawn in the world (a renderer whose material shows the
// food's texture) or on the interface (an image whose sprite shows it). "Shown" is the renderer's
// (or image's) own flag: a hidden slot's object stays active, so its other components, its
// collider and its count label go on working.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {
class GameObject;
}

namespace shelfslot {

// False also for an object that draws nothing.
bool Shown(const eng::GameObject& slot);
void Show(eng::GameObject& slot, bool shown);

// The food texture on the slot (null when none).
eng::TexturePtr Texture(const eng::GameObject& slot);
// Its name: the id of the food the slot shows; empty without a texture.
std::string TextureName(const eng::GameObject& slot);
// Puts the texture on the slot's own material (or sprite); null leaves it without a texture.
void PutTexture(eng::GameObject& slot, eng::TexturePtr texture);

// Gives `to` the look of `from`: a new "Standard" material with every property of from's
// material (a world slot), or from's picture (an interface slot). Returns the material used.
eng::MaterialPtr CopyLook(const eng::GameObject& from, eng::GameObject& to);
// Shows a shared material on the object (an image takes its texture and colour).
void PutMaterial(eng::GameObject& object, const eng::MaterialPtr& material);

}  // namespace shelfslot
