#pragma once
// The supermarket: three shelves filled with the foods of one food type at a time, a price and a
// restore value per shelf, arrows that page through the types (the page at index 6 is the
// potions page) and the cart, where every purchase drops a copy of the food bought.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/economy/Food.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

class FoodShelfManager : public GameManager<FoodShelfManager> {
  public:
    static constexpr int potionsPage = 6;
    static constexpr const char* standardMaterial = "BackStandard";
    static constexpr const char* potionsMaterial = "Potions";

    // Where one of the four potion objects stands: in front of the shelves on the potions page,
    // at rest on the other pages, and when the supermarket starts.
    struct PotionPlaces {
        glm::vec3 potionsPage{0.0f};
        glm::vec3 rest{0.0f};
        glm::vec3 startup{0.0f};
    };

    FoodShelfManager();

    // Scene values.
    std::vector<std::string> foodTypes;  // page order; each one of the catalogue's food types
    std::vector<eng::ObjectRef> foodShelf1, foodShelf2, foodShelf3;  // slots, left to right
    std::vector<eng::ObjectRef> foodContainers;  // hidden for foods beyond the shelves' room
    eng::Text* shelf1Price = nullptr;
    eng::Text* shelf2Price = nullptr;
    eng::Text* shelf3Price = nullptr;
    eng::Text* shelf1Restors = nullptr;
    eng::Text* shelf2Restors = nullptr;
    eng::Text* shelf3Restors = nullptr;
    eng::Text* FoodTypeDisplay = nullptr;
    eng::ObjectRef ShelfPrice1, ShelfPrice2, ShelfPrice3;
    eng::ObjectRef ShelfRestor1, ShelfRestor2, ShelfRestor3;
    eng::ObjectRef Background;
    eng::ObjectRef EnergyPotion, MaxPotion, SleepPotion, HungryPotion;
    // Local positions (world positions for objects without a parent).
    PotionPlaces EnergyPotionPlaces{
        {-10.01f, 3.97f, -6.72f}, {-9.6f, 3.98f, -6.72f}, {-9.6f, 3.95f, -6.72f}};
    PotionPlaces SleepPotionPlaces{
        {-10.03f, 3.72f, -6.78f}, {-9.6f, 3.57f, -6.72f}, {-9.6f, 3.57f, -6.72f}};
    PotionPlaces HungryPotionPlaces{
        {-10.03f, 3.48f, -6.78f}, {-9.31f, 3.2f, -6.72f}, {-9.31f, 3.2f, -6.72f}};
    PotionPlaces MaxPotionPlaces{
        {-10.03f, 3.25f, -6.78f}, {-9.6f, 3.2f, -6.72f}, {-9.6f, 3.2f, -6.72f}};
    // The object cart copies are made from; where they land and how they pile up there.
    eng::ObjectRef cartTemplate;
    eng::ObjectRef cartDrop;
    glm::vec3 cartPileStep{0.0f};  // local to cartDrop: x along a row, y from row to row
    int cartPileRow = 5;
    eng::AudioSource* _Global = nullptr;
    eng::ClipPtr Click;

    // State.
    const FoodList* _food = nullptr;  // the catalogue's list of the page's type
    std::int32_t _foodTypeIndex = 0;
    std::int32_t _shelfSpacesCnt = 0;
    std::int32_t _shelf1Cnt = 0, _shelf2Cnt = 0, _shelf3Cnt = 0;
    std::int32_t _shelf1Price = 0, _shelf2Price = 0, _shelf3Price = 0;
    std::int32_t _shelf1Restors = 0, _shelf2Restors = 0, _shelf3Restors = 0;
    // Copies made since the player last went to the kitchen.
    std::vector<eng::ObjectRef> foodInCart;

    void Startup() override;

    // The arrows: the next or previous page, wrapping around.
    void NextShelf();
    void PreviousShelf();
    // Fills the shelves with the foods of page `foodTypeIndex`.
    void AddFood(std::int32_t foodTypeIndex);
    // Removes every cart copy (the player went to the kitchen from the supermarket).
    void DestroyFoodFromCart();

    // Where the n-th cart copy comes to rest (world): on cartDrop, piled up in rows.
    glm::vec3 CartPilePlace(std::size_t n) const;
    // The title of a food type: "fast-food" shows as "Fast Food".
    static std::string TypeTitle(const std::string& foodType);

    int cartsEmptied() const { return cartsEmptied_; }

  private:
    struct Shelf {
        std::vector<eng::ObjectRef>* slots;
        std::int32_t* count;
        std::int32_t* price;
        std::int32_t* restors;
        eng::Text* priceText;
        eng::Text* restorsText;
    };
    std::vector<Shelf> Shelves();
    void Turn(int step);
    void PlacePotions(bool onPotionsPage);
    void ShowLabels(bool shown);
    // On the potions page: the tags of the shelves that hold a food no potion sign shows.
    void ShowLabelsOfUnsignedFoods(const FoodList& foods);
    void ShowSlot(const std::vector<eng::ObjectRef>& shelf, std::size_t index, bool shown);
    void PutBackground(const char* material);

    int cartsEmptied_ = 0;
};
