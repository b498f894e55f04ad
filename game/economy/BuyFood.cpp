#include "game/economy/BuyFood.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/Managers.h"
#include "game/economy/CoinManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ShelfSlotLook.h"

namespace {
// Seconds a cart copy takes to drop from the shelf into the cart.
constexpr double kDropSeconds = 0.45;
// How far in front of the slot the copy is made.
constexpr float kCopyOffsetZ = 0.1f;
}  // namespace

BuyFood::BuyFood() {
    Expose("BuyFood", &BuyFood::Press);
}

BuyFood::BuyFood(const BuyFood& other)
    : eng::Component<BuyFood>(other),
      eng::UiPointerHandler(other),
      food(other.food),
      GlobalSource(other.GlobalSource),
      MoneyIma(other.MoneyIma),
      MoneyNema(other.MoneyNema) {}

bool BuyFood::Buy() {
    if (!shelfslot::Shown(gameObject())) return false;
    CoinManager* coins = Managers::Coin();
    if (!coins || coins->value < food.Price) {
        Play(MoneyNema);
        if (coins) coins->ShowRefusal();
        return false;
    }
    coins->RemoveCoins(food.Price);
    // The unit is named after the slot's texture, which is the food's id.
    std::string id = shelfslot::TextureName(gameObject());
    if (id.empty()) id = food.ID;
    if (InventoryManager* inventory = Managers::Inventory()) {
        inventory->AddItem(id);
        // The coins paid and the food bought reach the file in the same flush.
        inventory->Save();
    } else {
        eng::LogWarning("No food inventory for " + id);
    }
    MakeCartCopy();
    Play(MoneyIma);
    return true;
}

void BuyFood::MakeCartCopy() {
    FoodShelfManager* shelves = Managers::FoodShelf();
    eng::GameObject* cartTemplate = shelves ? shelves->cartTemplate.get() : nullptr;
    if (!cartTemplate) {
        eng::LogWarning("The supermarket has no cart to drop " + food.ID + " into");
        return;
    }
    _material = shelfslot::CopyLook(gameObject(), *cartTemplate);
    _position = transform().GetPosition() + glm::vec3(0.0f, 0.0f, kCopyOffsetZ);
    _rotation = transform().GetRotation();
    eng::GameObject& copy = scene().Instantiate(*cartTemplate);
    copy.name = "foodInCart";
    copy.SetActive(true);
    copy.transform.SetPosition(_position);
    copy.transform.SetRotation(_rotation);
    const glm::vec3 rest = shelves->CartPilePlace(shelves->foodInCart.size());
    if (auto* tweens = engine().GetSubsystem<eng::Tweens>()) {
        tweens->MoveTo(copy, rest, kDropSeconds).SetEase(eng::Ease::OutBounce);
    } else {
        copy.transform.SetPosition(rest);
    }
    _cartCopy = &copy;
    shelves->foodInCart.emplace_back(&copy);
}

void BuyFood::Play(const eng::ClipPtr& clip) {
    if (GlobalSource && clip) GlobalSource->PlayOneShot(clip);
}
