/*
 * Watches the controller's static level, rewrites the level text when it changes and times the
 * banner.
 */
#include "game/minigames/mazeballs/LevelDisplay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/minigames/mazeballs/GameController1.h"

namespace mazeballs {

void LevelDisplay::Start() {
    if (banner) banner->gameObject().SetActive(false);
}

void LevelDisplay::Update() {
    const std::int32_t level = GameController1::currentLevel;
    if (level != shown_) {
        // 0 stands for nothing shown yet, so the first level seen sets the text without a banner,
        // as does a fall from 5 to 1; 1 to 2 raises it.
        const bool rose = shown_ != 0 && level > shown_;
        shown_ = level;
        if (levelText) levelText->text = "Level " + std::to_string(level);
        if (rose && banner) {
            banner->text = "Level " + std::to_string(level) + "!";
            banner->gameObject().SetActive(true);
            bannerLeft_ = bannerSeconds;
        }
    }
    if (bannerLeft_ > 0.0f) {
        bannerLeft_ -= static_cast<float>(time().deltaTime());
        if (bannerLeft_ <= 0.0f && banner) banner->gameObject().SetActive(false);
    }
}

}  // namespace mazeballs
