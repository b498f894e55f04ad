/*
 * Fills the three supermarket shelves with the foods of one page and sets the scene to match.
 * Startup and the arrow handlers zero the per-shelf counts before they call AddFood, which places
 * foods from those counts on; without the zeroing, a new page would start behind the foods of the
 * old one. AddFood takes the list from the database, gives each slot a texture and a BuyFood
 * record, switches between the potions layout and the standard one, hides the unused slots and
 * writes the tag texts last. The cart methods share no state with the paging.
 */
#include "game/economy/FoodShelfManager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/economy/BuyFood.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodTextures.h"
#include "game/economy/PotionTag.h"
#include "game/economy/ShelfSlotLook.h"

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string Capitalised(std::string word) {
    if (!word.empty())
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

}  // namespace

FoodShelfManager::FoodShelfManager() {
    Expose("NextShelf", &FoodShelfManager::NextShelf);
    Expose("PreviousShelf", &FoodShelfManager::PreviousShelf);
    Expose("DestroyFoodFromCart", &FoodShelfManager::DestroyFoodFromCart);
}

void FoodShelfManager::Startup() {
    ShowLabels(true);
    for (auto [object, places] :
         {std::pair{&EnergyPotion, &EnergyPotionPlaces},
          std::pair{&SleepPotion, &SleepPotionPlaces},
          std::pair{&HungryPotion, &HungryPotionPlaces}, std::pair{&MaxPotion, &MaxPotionPlaces}})
        if (eng::GameObject* o = object->get()) o->transform.localPosition = places->startup;
    PutBackground(standardMaterial);
    _foodTypeIndex = 0;
    // The slot total and the textures have to be ready before AddFood(0), which checks list
    // positions against this total and loads a texture for each food it places.
    _shelfSpacesCnt =
        static_cast<std::int32_t>(foodShelf1.size() + foodShelf2.size() + foodShelf3.size());
    _shelf1Cnt = _shelf2Cnt = _shelf3Cnt = 0;
    if (const DatabaseManager* database = Managers::Database())
        RegisterFoodTextures(database->allFoodList());
    AddFood(0);
    setStatus(ManagerStatus::Started);
}

void FoodShelfManager::NextShelf() {
    Turn(+1);
}

void FoodShelfManager::PreviousShelf() {
    Turn(-1);
}

void FoodShelfManager::Turn(int step) {
    if (_Global && Click) _Global->PlayOneShot(Click);
    _shelf1Cnt = _shelf2Cnt = _shelf3Cnt = 0;
    const auto pages = static_cast<std::int32_t>(foodTypes.size());
    if (pages == 0) return;
    // The % operator keeps the sign of its left side, so the page count is added before the second
    // one: with 7 pages, a step back from 0 gives (-1 + 7) % 7 = 6.
    _foodTypeIndex = ((_foodTypeIndex + step) % pages + pages) % pages;
    AddFood(_foodTypeIndex);
}

std::string FoodShelfManager::TypeTitle(const std::string& foodType) {
    const std::size_t dash = foodType.find('-');
    if (dash == std::string::npos) return Capitalised(foodType);
    const std::size_t next = foodType.find('-', dash + 1);
    // Only the first two parts make the title: "a-b-c" has dashes at 1 and 3, so the length is 1
    // and "c" is dropped. Without a second dash, npos takes the rest of the string.
    const std::size_t afterLength = next == std::string::npos ? std::string::npos : next - dash - 1;
    return Capitalised(foodType.substr(0, dash)) + " " +
           Capitalised(foodType.substr(dash + 1, afterLength));
}

// The entries point at the members themselves, so what AddFood writes through them lands in the
// real counts, prices and restore values. Entry 0 is shelf 1.
std::vector<FoodShelfManager::Shelf> FoodShelfManager::Shelves() {
    return {{&foodShelf1, &_shelf1Cnt, &_shelf1Price, &_shelf1Restors, shelf1Price, shelf1Restors},
            {&foodShelf2, &_shelf2Cnt, &_shelf2Price, &_shelf2Restors, shelf2Price, shelf2Restors},
            {&foodShelf3, &_shelf3Cnt, &_shelf3Price, &_shelf3Restors, shelf3Price, shelf3Restors}};
}

void FoodShelfManager::AddFood(std::int32_t foodTypeIndex) {
    if (foodTypeIndex < 0 || foodTypeIndex >= static_cast<std::int32_t>(foodTypes.size())) {
        eng::LogWarning("The supermarket has no page " + std::to_string(foodTypeIndex));
        return;
    }
    const std::string& type = foodTypes[static_cast<std::size_t>(foodTypeIndex)];
    if (FoodTypeDisplay) FoodTypeDisplay->text = TypeTitle(type);
    const DatabaseManager* database = Managers::Database();
    _food = database ? &database->GetFoodList(type) : nullptr;
    std::vector<Shelf> shelves = Shelves();

    const FoodList none;
    const FoodList& foods = _food ? *_food : none;
    for (std::size_t n = 0; n < foods.size(); ++n) {
        const Food& food = *foods[n];
        // The limit applies to the position in the whole list, not to one shelf: with 9 slots in
        // total, the food at position 9 and those after it are left out whichever shelf they name.
        if (static_cast<std::int32_t>(n) >= _shelfSpacesCnt) {
            if (n < foodContainers.size() && foodContainers[n]) foodContainers[n]->SetActive(false);
            eng::LogWarning("!!! THERE IS MORE FOOD THEN CAN FIT ON SHELFS !!!");
            eng::LogWarning("_food.Count: " + std::to_string(foods.size()));
            continue;
        }
        if (food.Shelf < 1 || food.Shelf > 3) {
            eng::LogWarning("shelf error");
            continue;
        }
        Shelf& shelf = shelves[static_cast<std::size_t>(food.Shelf - 1)];
        // The count doubles as the index of the next free slot and moves on only after a food is
        // placed, so a shelf fills from the left.
        const auto at = static_cast<std::size_t>(*shelf.count);
        eng::GameObject* slot = at < shelf.slots->size() ? (*shelf.slots)[at].get() : nullptr;
        if (!slot) {
            eng::LogWarning("Shelf " + std::to_string(food.Shelf) + " has no room for " + food.ID);
            continue;
        }
        shelfslot::PutTexture(*slot, LoadFoodTexture(food.ID));
        shelfslot::Show(*slot, true);
        // The slot gets its own copy of the record. Price and restore value belong to the shelf,
        // so the last food placed there decides them: foods at 20 and then 30 leave 30 on the tag.
        if (BuyFood* buy = slot->GetComponent<BuyFood>())
            buy->food =
                Food(food.ID, food.Title, food.LevelUnlock, food.Price, food.Restors, food.Shelf);
        *shelf.price = food.Price;
        *shelf.restors = food.Restors;
        ++*shelf.count;
    }

    // The potions page has its own layout: the potion signs in front with their own prices,
    // fewer slots. A shelf that also sells a food without a sign keeps its price and restore
    // tags, so every price is shown somewhere.
    const bool potions = foodTypeIndex == potionsPage;
    ShowLabels(!potions);
    if (potions) ShowLabelsOfUnsignedFoods(foods);
    PlacePotions(potions);
    // On other pages these calls show the slots whether or not a food fills them, so the loop that
    // hides everything past a shelf's count must run afterwards. On the potions page they hide the
    // slots even if a food was just placed there.
    ShowSlot(foodShelf2, 1, !potions);
    ShowSlot(foodShelf2, 2, !potions);
    ShowSlot(foodShelf3, 2, !potions);
    PutBackground(potions ? potionsMaterial : standardMaterial);

    for (Shelf& shelf : shelves)
        for (std::size_t k = static_cast<std::size_t>(*shelf.count); k < shelf.slots->size(); ++k)
            ShowSlot(*shelf.slots, k, false);

    // A single food on a shelf stands in the middle.
    for (Shelf& shelf : shelves) {
        const std::vector<eng::ObjectRef>& slots = *shelf.slots;
        int hidden = 0;
        for (const eng::ObjectRef& s : slots)
            hidden += s && !shelfslot::Shown(*s);
        // With three slots, two hidden ones leave only slot 0 showing a food. This also holds for
        // shelf 2 on the potions page when it was given more foods, since its slots 1 and 2 were
        // hidden above.
        if (hidden != 2 || slots.size() < 2 || !slots[0] || !slots[1]) continue;
        shelfslot::PutTexture(*slots[1], shelfslot::Texture(*slots[0]));
        BuyFood* first = slots[0]->GetComponent<BuyFood>();
        BuyFood* second = slots[1]->GetComponent<BuyFood>();
        if (first && second) second->food = first->food;
        shelfslot::Show(*slots[0], false);
        shelfslot::Show(*slots[1], true);
    }

    for (const Shelf& shelf : shelves) {
        if (shelf.priceText) shelf.priceText->text = std::to_string(*shelf.price);
        if (shelf.restorsText) shelf.restorsText->text = "+" + std::to_string(*shelf.restors) + "%";
    }
}

// The counter goes up even when the cart was already empty.
void FoodShelfManager::DestroyFoodFromCart() {
    ++cartsEmptied_;
    for (const eng::ObjectRef& copy : foodInCart)
        if (copy) scene().Destroy(copy.get());
    foodInCart.clear();
}

// With 5 copies to a row, n = 7 gives column 2 - 2 = 0, layer 1 and depth 0, while n = 16 gives
// column 1 - 2 = -1, layer 3 % 3 = 0 and depth 1, so z is -0.01. Without cartDrop every copy gets
// the template's position, or the origin if there is no template either.
glm::vec3 FoodShelfManager::CartPilePlace(std::size_t n) const {
    if (!cartDrop) return cartTemplate ? cartTemplate->transform.GetPosition() : glm::vec3(0.0f);
    // A row length of zero or less counts as 1, which keeps the divisions below defined.
    const int row = cartPileRow > 0 ? cartPileRow : 1;
    const auto column = static_cast<float>(static_cast<int>(n) % row) - (row - 1) / 2.0f;
    // Rows pile up to three high, then the pile starts again at the bottom, a little in front.
    const auto layer = static_cast<float>((static_cast<int>(n) / row) % 3);
    const auto depth = static_cast<float>(static_cast<int>(n) / (row * 3));
    const glm::vec3 local{column * cartPileStep.x, layer * cartPileStep.y, -0.01f * depth};
    return cartDrop->transform.TransformPoint(local);
}

void FoodShelfManager::PlacePotions(bool onPotionsPage) {
    for (auto [object, places] :
         {std::pair{&EnergyPotion, &EnergyPotionPlaces},
          std::pair{&SleepPotion, &SleepPotionPlaces},
          std::pair{&HungryPotion, &HungryPotionPlaces}, std::pair{&MaxPotion, &MaxPotionPlaces}})
        if (eng::GameObject* o = object->get())
            o->transform.localPosition = onPotionsPage ? places->potionsPage : places->rest;
}

void FoodShelfManager::ShowLabels(bool shown) {
    for (const eng::ObjectRef* label :
         {&ShelfPrice1, &ShelfPrice2, &ShelfPrice3, &ShelfRestor1, &ShelfRestor2, &ShelfRestor3})
        if (eng::GameObject* o = label->get()) o->SetActive(shown);
}

// Only switches tags on, so ShowLabels(false) has to run first. Foods are matched by the id in
// each sign's PotionTag; a sign object without that component covers no food.
void FoodShelfManager::ShowLabelsOfUnsignedFoods(const FoodList& foods) {
    std::vector<std::string> signed_;
    for (const eng::ObjectRef* sign : {&EnergyPotion, &SleepPotion, &HungryPotion, &MaxPotion})
        if (eng::GameObject* o = sign->get())
            if (const PotionTag* tag = o->GetComponent<PotionTag>()) signed_.push_back(tag->foodId);
    const eng::ObjectRef* tags[3][2] = {{&ShelfPrice1, &ShelfRestor1},
                                        {&ShelfPrice2, &ShelfRestor2},
                                        {&ShelfPrice3, &ShelfRestor3}};
    for (const auto& food : foods) {
        if (!food || food->Shelf < 1 || food->Shelf > 3) continue;
        if (std::find(signed_.begin(), signed_.end(), food->ID) != signed_.end()) continue;
        for (const eng::ObjectRef* tag : tags[food->Shelf - 1])
            if (eng::GameObject* o = tag->get()) o->SetActive(true);
    }
}

// Indexes past the end and empty references are ignored, so AddFood can name fixed slots even on a
// shorter shelf.
void FoodShelfManager::ShowSlot(const std::vector<eng::ObjectRef>& shelf, std::size_t index,
                                bool shown) {
    if (index < shelf.size() && shelf[index]) shelfslot::Show(*shelf[index], shown);
}

void FoodShelfManager::PutBackground(const char* material) {
    eng::GameObject* background = Background.get();
    if (!background) return;
    if (eng::MaterialPtr m = eng::Resources::LoadMaterial(material)) {
        shelfslot::PutMaterial(*background, m);
    } else {
        eng::LogWarning(std::string("No material ") + material + " for the supermarket");
    }
}
