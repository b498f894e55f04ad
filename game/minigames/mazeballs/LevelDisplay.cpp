#include "game/minigames/mazeballs/LevelDisplay.h"

#include <cmath>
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
        const bool rose = shown_ != 0 && level > shown_;
        shown_ = level;
        if (rose && banner) {
            banner->text = "Level " + std::to_string(level) + "!";
            banner->gameObject().SetActive(true);
            bannerLeft_ = bannerSeconds;
        }
    }
    ShowLevel();
    if (bannerLeft_ > 0.0f) {
        bannerLeft_ -= static_cast<float>(time().deltaTime());
        if (bannerLeft_ <= 0.0f && banner) banner->gameObject().SetActive(false);
    }
}

void LevelDisplay::ShowLevel() {
    if (!levelText) return;
    const auto* controller = game ? game->GetComponent<GameController1>() : nullptr;
    const auto seconds =
        controller ? static_cast<std::int32_t>(std::floor(controller->SecondsPlayed())) : 0;
    std::string text =
        "Level " + std::to_string(shown_) + " \u00B7 " + std::to_string(seconds) + " s";
    if (levelText->text != text) levelText->text = std::move(text);
}

}  // namespace mazeballs
