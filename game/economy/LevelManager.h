#pragma once
// Experience and levels. Caring for the pet adds experience; reaching the current level's target
// pays the next level's coins at once and, two seconds later, raises the level, shows the
// level-up panel with the items the level unlocks and plays the fanfare while the pet dances.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/core/GameManager.h"
#include "game/economy/Level.h"

namespace eng {
class Animator;
class AudioSource;
class Slider;
class Text;
}  // namespace eng

class LevelManager : public GameManager<LevelManager> {
  public:
    // Seconds the pet dances before the level rises and the panel shows.
    static constexpr float levelUpDelay = 2.0f;
    // The level whose panel, when closed, plays the "level up" celebration, and for how long.
    static constexpr std::int32_t celebrationLevel = 5;
    static constexpr float celebrationLength = 3.0f;

    LevelManager();

    // The current level, from 1. Buyers compare it with an item's LevelUnlock.
    std::int32_t level = 1;

    // Kept by the manager; read them, do not write them.
    float _xp = 0.0f;            // experience gathered towards the next level
    float _xpToLevelUp = 0.0f;   // the experience the next level needs (0 at the highest level)
    std::vector<Level> _levels;  // entry n describes level n + 1
    std::int32_t _maxLevel = 1;  // entries + 1; the highest level reachable is the entry count
    std::vector<eng::ObjectRef> _destroyOnExit;  // the panel's rows of the current level-up

    // --- scene values: the HUD ---------------------------------------------------------
    eng::Slider* xpSlid = nullptr;        // maximum = target, value = experience
    eng::Text* percentageText = nullptr;  // "35/100"
    eng::Text* levelText = nullptr;       // the level number
    // --- scene values: the level-up panel ----------------------------------------------
    eng::ObjectRef levelUpCanvas;
    eng::Text* levelUpLevel = nullptr;
    eng::Text* levelUpCoins = nullptr;
    eng::ObjectRef ItemsGroupe;  // the layout group that holds one row per unlocked item
    eng::ObjectRef UIItem;       // the row template, with children "Text" and "Image"
    eng::AudioSource* LevelUpAudio = nullptr;
    eng::ClipPtr LevelUpSound;  // the fanfare
    // One picture per item kind (see PictureKinds).
    eng::SpritePtr Tv, Carpet, Wall, Floor, Picture, Fridge, window, Table, Tile, Toilet, Curtain,
        Lamp, Posteljina, Krevet, eyes, glasses, hats, clothes, fur, Sminka, Karmin, Kade;

    // Which picture field shows an item of each kind. The kind keys are the items' own id parts,
    // not the catalogue's categories ("hat", "tiles"); "wallpictures" shares Picture.
    struct PictureKind {
        std::string_view kindKey;
        std::string_view field;
        eng::SpritePtr LevelManager::*picture;
    };
    static std::span<const PictureKind> PictureKinds();
    // Scene value: the item's own drawing for a row, by item id; null (or a null answer) falls
    // back on the picture of the item's kind.
    std::function<eng::SpritePtr(const std::string& itemId)> ItemPictureOf;
    // The second "-"-separated part of an item id ("wardrobe-hat-2" -> "hat"); empty if none.
    static std::string KindKey(std::string_view itemId);
    // The picture field for a kind key; null when the table has no such kind.
    eng::SpritePtr* PictureFor(std::string_view kindKey);

    // Reads the level table, the level and the experience, and shows them.
    void Startup() override;

    // Adds experience; reaching the target starts a level-up. Nothing at the highest level.
    void addXp(float xp);

    // The panel's controls. ExitLevelUpSplash removes the rows and shows the banner again;
    // ExitFunkcija closes with the celebration at level 5; Bla makes the pet dance in the
    // living room. None of them hides the panel: the control that calls them does.
    void ExitLevelUpSplash();
    void ExitFunkcija();
    void Bla();

    // Logs the level table.
    void DisplayLevels() const;

    // Level-ups paid but whose level has not risen yet (the 2 s of the dance).
    std::int32_t levelUpsPending() const { return levelUpsPending_; }

    // Dances, waits, then raises the level and shows the panel for the level-up that paid the
    // coins of table entry `entry`.
    eng::Sequence OpenCanvas(std::int32_t entry);
    // The closing celebration at level 5.
    eng::Sequence ExitAnimacija();

  private:
    // Pays the level being reached and fills the panel; false when there is none to reach.
    bool LevelUpStep(std::int32_t entry);
    void AddItemRow(const Item& item);
    void ShowPercentage();
    void ShowLevel();
    bool LivingRoomShown() const;
    static eng::Animator* Pet();

    std::int32_t levelUpsPending_ = 0;
};
