#pragma once
// On every supermarket slot: a press buys one unit of the slot's food when the player can pay,
// puts it into the food inventory and drops a copy of it into the cart. Pressed in the world
// (a collider on the slot) or on the interface (an image on the slot).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/PointerEvents.h"
#include "game/economy/Food.h"

namespace eng {
class AudioSource;
}

class BuyFood : public eng::Component<BuyFood>, public eng::UiPointerHandler {
  public:
    BuyFood();
    BuyFood(const BuyFood& other);

    // The food the slot sells; the shelves replace it whenever they fill the slot.
    Food food;
    // Scene values: where the purchase sounds play, and what (paid; too few coins).
    eng::AudioSource* GlobalSource = nullptr;
    eng::ClipPtr MoneyIma;
    eng::ClipPtr MoneyNema;

    // The copy made by the last purchase, where it was made and the material it was given.
    eng::ObjectRef _cartCopy;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    eng::MaterialPtr _material;

    // The purchase. True when the food was bought.
    bool Buy();

    void OnPointerDown() override { Buy(); }
    void OnUiPointerDown(const eng::PointerEvent&) override { Buy(); }

  private:
    void Press() { Buy(); }
    void Play(const eng::ClipPtr& clip);
    void MakeCartCopy();
};
