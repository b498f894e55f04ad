#pragma once
// The wardrobe: the furniture in the living room that opens behind the pet, the wardrobe canvas
// with a button per outfit slot and the eye-cycling button, the pet's outfit slots (hat, glasses,
// eyes, clothes, fur) and its eyes that follow the finger; wired to the wardrobe manager.
namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class WardrobeMenager;

namespace home {
void BuildWardrobe(eng::Scene& scene, eng::GameObject& canvas, WardrobeMenager& wardrobe);
}
