#pragma once
// The food side of the home scene: the fridge shelf in the kitchen and the supermarket's shelves.
// Each builder makes its objects, named after the manager fields that reference them, and wires
// those fields on the manager it finds on the scene's managers object (built before the rooms).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace ShopLayout {

// The fridge shelf stands along the bottom of the kitchen, in front of the pet: three slots with
// their count labels, an arrow at each end. World units, local to the kitchen.
inline constexpr float FridgeShelfY = -3.22f;
inline constexpr float FridgeShelfZ = -1.0f;
inline constexpr float FridgeSlotX[3] = {-3.3f, -2.0f, -0.7f};
inline constexpr float FridgeSlotSize = 0.78f;
// Deep enough that a slot dragged to the pet reaches the mouth's trigger (pet z 0, mouth in front).
inline constexpr float FridgeSlotDepth = 2.0f;
inline constexpr float FridgeArrowX[2] = {-4.35f, 0.35f};
// The top of the shelf board: a dragged food is not pulled below it.
inline constexpr float FridgeShelfFloor = FridgeShelfY - FridgeSlotSize / 2.0f;

// The supermarket, in canvas units local to the shelves' panel (500 x 800, origin at its
// centre): the foods stand on the three boards, the price and restore tags under each board.
inline constexpr glm::vec2 ShelvesSize{500.0f, 800.0f};
inline constexpr float ShelfFoodY[3] = {150.0f, -50.0f, -250.0f};
inline constexpr float ShelfTagY[3] = {40.0f, -160.0f, -358.0f};
inline constexpr float ShelfSlotX[3] = {-150.0f, 0.0f, 150.0f};
inline constexpr float ShelfSlotSize = 110.0f;
inline constexpr float TitleY = 255.0f;
inline constexpr glm::vec2 CartPlace{150.0f, -352.0f};
inline constexpr glm::vec2 CartSize{170.0f, 86.0f};
inline constexpr float CartFoodSize = 44.0f;

}  // namespace ShopLayout

// The three fridge slots (PrvaSlika, DrugaSlika, TrecaSlika: a hidden-able food picture, a
// collider deep enough for the mouth, a kinematic body, tag "food"), their count labels (PrviText,
// DrugiText, TreciText), the board and the two paging arrows, under `kitchen`. Wires the
// InventoryManager.
void BuildFridgeShelf(eng::Scene& scene, eng::GameObject* kitchen);

// The supermarket's content on its panel (the "SupermarketShelves" child of `supermarket` when
// there is one): Background, three shelves of three slots with BuyFood, the price and restore
// tags, the page title and arrows, the four potion signs and the cart with its template. Registers
// the "BackStandard" and "Potions" materials and wires the FoodShelfManager.
void BuildSupermarket(eng::Scene& scene, eng::GameObject* supermarket);
