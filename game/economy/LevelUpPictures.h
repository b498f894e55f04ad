#pragma once
// What the level-up panel shows and plays, taken from the game's art: one picture per item kind
// and the fanfare.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

class LevelManager;

// The picture for one of the level manager's picture fields ("Tv", "Krevet", "hats", ...);
// null when the art has none.
eng::SpritePtr LevelUpKindPicture(std::string_view field);

// The item's own drawing ("wc-tiles-2": the checkered tiles); null when the art has none.
eng::SpritePtr LevelUpItemPicture(const std::string& itemId);

// The fanfare played when the panel shows; null when the art has none.
eng::ClipPtr LevelUpFanfare();

// Fills every picture field of the manager from LevelUpKindPicture, and its fanfare.
void AssignLevelUpArt(LevelManager& manager);
