/*
 * Decides what happens when a food meets the pet's mouth, and how the pet reacts to being pressed
 * there. A trigger contact is filtered by tag and by whether the picture still shows, then Eat
 * matches the id against the ordinary foods, the potions and the drinks, changes the meters and
 * hides the food. A successful meal ends in one save call. Presses run separately, through a small
 * counter and a pause timer.
 */
#include "game/interaction/EatFood.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/InventoryManager.h"
#include "game/interaction/FeedingContext.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"

namespace {

// These ids are compared with what FoodIdOf returns, normally the name of the food's texture, so
// renaming a texture or an id on one side alone stops the match.
constexpr const char* kEnergyPotion = "food-potions-1-Energy-Potion";
constexpr const char* kHungryPotion = "food-potions-2-Hungry-Potion";
constexpr const char* kMaxPotion = "food-potions-3-Max-Potion";
constexpr const char* kSleepPotion = "food-potions-4-Sleep-Potion";

constexpr const char* kCoffee = "food-drinks-1-Coffee";
constexpr const char* kIceTea = "food-drinks-2-Ice-Tea";
constexpr const char* kMilk = "food-drinks-3-Milk";
constexpr const char* kMilkshake = "food-drinks-4-Milkshake";
constexpr const char* kOrangeJuice = "food-drinks-5-Orange-Juice";
constexpr const char* kOrangeade = "food-drinks-6-Orangeade";
constexpr const char* kStrawberryJuice = "food-potions-7-Strawberry-Juice";

// Compares whole ids, not prefixes: the strawberry juice id also starts with "food-potions" but
// counts as an ordinary food and a drink.
bool IsPotion(const std::string& id) {
    return id == kEnergyPotion || id == kHungryPotion || id == kMaxPotion || id == kSleepPotion;
}

// A missing meter reads as full, so it never gives a reason to take a food.
bool Below100(const NeedMeter* m) {
    return m != nullptr && m->value < 100.0f;
}

// Writes the value and redraws both the slider and the percentage, since setting the value does
// not go through either of them.
void Fill(NeedMeter* m) {
    if (m == nullptr) return;
    m->value = 100.0f;
    m->SetSlider();
    m->SetPercentageText();
}

void Refresh(NeedMeter* m) {
    if (m == nullptr) return;
    m->SetSlider();
    m->SetPercentageText();
}

}  // namespace

EatFood::EatFood() {
    Expose("CanBeHitAgain", &EatFood::CanBeHitAgain);
}

void EatFood::Start() {
    // Points at the database's own list instead of copying it, so the list must outlive this
    // component's use of it.
    if (const DatabaseManager* db = Managers::Database()) _food = &db->allFoodList();
    _anim = feeding::PetAnimator();
}

eng::Animator* EatFood::Pet() {
    if (_anim == nullptr) _anim = feeding::PetAnimator();
    return _anim;
}

void EatFood::OnTriggerEnter(const eng::Collision& collision) {
    if (collision.other == nullptr || collision.other->tag != "food") return;
    // An eaten unit is hidden but still on the finger; brought back to the mouth it is no meal.
    if (!feeding::FoodShown(*collision.other)) return;
    Eat(*collision.other, feeding::FoodIdOf(*collision.other));
}

// Hides the picture and leaves the object active. DragFood reads the hidden picture at release as
// the sign that the food was eaten.
void EatFood::Swallow(eng::GameObject& food) {
    feeding::ShowFood(food, false);
    if (eng::Animator* pet = Pet()) pet->Play("23_Zvace_proguta");
}

// The blocks are not exclusive: a drink passes through the ordinary block and the drinks loop.
// With hunger at 100 and sleep at 60, a coffee is turned down by the first block but swallowed in
// the loop, and the result is true. The id is remembered even when the food is refused.
bool EatFood::Eat(eng::GameObject& food, const std::string& id) {
    _eatFoodID = id;
    eng::Animator* pet = Pet();
    EatManager* hunger = feeding::Hunger();
    NeedMeter* sleep = feeding::Sleep();
    NeedMeter* toilet = feeding::Toilet();
    NeedMeter* happy = feeding::Happiness();
    bool eaten = false;

    // Ordinary foods, drinks among them, feed the hunger meter.
    if (!IsPotion(id)) {
        if (Below100(hunger)) {
            if (_food != nullptr) {
                for (const auto& f : *_food) {
                    // Null entries are skipped. An id that the list does not hold raises nothing
                    // and leaves the food uneaten.
                    if (!f || f->ID != id) continue;
                    hunger->IncEatValue(f->Restors);
                    hunger->PrepayRiseXp();
                    Swallow(food);
                    eaten = true;
                }
            }
        } else if (pet != nullptr) {
            pet->Play("8_Kad_je_sit");
        }
    }

    // Potions fill meters straight away (no experience); drinks are taken while not fully rested.
    if (id == kSleepPotion && Below100(sleep)) {
        Fill(sleep);
        Swallow(food);
        eaten = true;
    }
    // One meter below 100 is enough: with hunger, toilet and happiness at 100 and sleep at 40 the
    // potion is used, and all four end at 100.
    if (id == kMaxPotion &&
        (Below100(hunger) || Below100(toilet) || Below100(happy) || Below100(sleep))) {
        Fill(hunger);
        Fill(sleep);
        Fill(toilet);
        Fill(happy);
        Swallow(food);
        eaten = true;
    }
    if (id == kEnergyPotion && Below100(happy)) {
        Fill(happy);
        Swallow(food);
        eaten = true;
    }
    if (id == kHungryPotion && Below100(hunger)) {
        Fill(hunger);
        Swallow(food);
        eaten = true;
    }
    const std::array<const char*, 7> drinks = {
        kCoffee, kIceTea, kMilk, kMilkshake, kOrangeJuice, kOrangeade, kStrawberryJuice};
    for (const char* drink : drinks) {
        if (id != drink || !Below100(sleep)) continue;
        if (id == kCoffee) {
            if (PlayerManager* player = Managers::Player()) player->AutoSave();
        } else if (id == kMilkshake) {
            Refresh(sleep);
        } else if (id == kStrawberryJuice) {
            Preferences::Save();
        }
        Swallow(food);
        eaten = true;
    }
    // Stands after all the blocks, so a drink that passed two of them still leads to a single
    // SaveMeal.
    if (eaten) SaveMeal();
    return eaten;
}

void EatFood::SaveMeal() {
    // The unit gone from the shelf, the meters with the whole rise to come and its experience:
    // one flush, so that no saved state holds a meal half eaten.
    if (InventoryManager* inventory = Managers::Inventory()) inventory->WriteItems();
    if (PlayerManager* player = Managers::Player()) {
        player->AutoSave();
    } else {
        Preferences::Save();
    }
}

void EatFood::OnPointerDown() {
    if (_canBeHit) {
        eng::Animator* pet = Pet();
        const std::string state = pet != nullptr ? pet->GetCurrentStateName() : std::string();
        // The first three presses that count raise the counter to 3, each with an angry reaction.
        // The next one finds 3 and resets it to 0 without a reaction, unless the pet is still in
        // the state named here; then the counter stays at 3.
        if (_hitCNT == 3) {
            if (state != "15_Kad_se_udari") {
                _hitCNT = 0;
                eng::LogInfo("EatFood: calmed down after " + _eatFoodID);
            }
        } else if (state != "15_2_Padne_ustane") {
            ++_hitCNT;
            if (pet != nullptr) {
                // Set before Play, so the chosen variant (0, 1 or 2) is already in place when the
                // state starts.
                pet->SetInteger("Random", std::uniform_int_distribution<int>(0, 2)(random_));
                pet->Play("16_Ljuti_se");
            }
        }
    }
    // Runs for each press, including one that did not count or changed nothing.
    _canBeHit = false;
    Invoke("CanBeHitAgain", kHitPause);
}

void EatFood::CanBeHitAgain() {
    _canBeHit = true;
}
