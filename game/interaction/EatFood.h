#pragma once
// The pet's mouth. A food that touches it is eaten when the pet can take it: ordinary foods
// while the pet is hungry (they raise hunger by their restore value), potions while they have a
// meter to fill, drinks also while the pet is full as long as it is not fully rested. Eaten food
// is hidden (the shelf refills when it is let go); a full pet refuses and the food glides back.
//
// Pressing the mouth makes the pet angry, at most once per 4 seconds; the fourth press that
// counts calms the count down again.
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/economy/Food.h"

namespace eng {
class Animator;
}

class EatFood : public eng::Component<EatFood> {
  public:
    EatFood();

    // The catalogue's list of every food (set at start).
    const FoodList* _food = nullptr;
    // The last food that touched the mouth.
    std::string _eatFoodID;
    // Angry reactions counted, and whether a press counts now.
    std::int32_t _hitCNT = 0;
    bool _canBeHit = true;
    eng::Animator* _anim = nullptr;

    static constexpr double kHitPause = 4.0;

    void Start() override;
    void OnTriggerEnter(const eng::Collision& collision) override;
    // The angry reaction.
    void OnPointerDown() override;

    // Decides on one food by its id (what a food touching the mouth runs); `food` is hidden when
    // eaten. Returns true when it was eaten.
    bool Eat(eng::GameObject& food, const std::string& id);
    // Lets presses count again (called 4 s after each press).
    void CanBeHitAgain();
    // Makes the angry variants repeatable in tests.
    void SeedRandom(std::uint32_t seed) { random_.seed(seed); }

  private:
    eng::Animator* Pet();
    void Swallow(eng::GameObject& food);
    // Writes what the meal changed (inventory, meters, experience) and flushes once.
    void SaveMeal();

    std::minstd_rand random_{std::random_device{}()};
};
