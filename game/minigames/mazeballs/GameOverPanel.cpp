/*
 * Fills the game-over panel each time it is enabled, from the controller's clock and the stored
 * record, both in whole seconds.
 */
#include "game/minigames/mazeballs/GameOverPanel.h"

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/mazeballs/GameController1.h"

namespace mazeballs {

std::int32_t GameOverPanel::Best() {
    return Preferences::GetInt(PrefsKeys::MazeBallsBest, 0);
}

void GameOverPanel::OnEnable() {
    const GameController1* controller = game ? game->GetComponent<GameController1>() : nullptr;
    if (!controller) return;
    seconds_ = static_cast<std::int32_t>(std::floor(controller->SecondsPlayed()));
    // Compared before the new time is saved, and a tie is no record: with 42 stored, 42.9 s floors
    // to 42 and the line reads "Best: 42 s".
    const bool record = seconds_ > Best();
    if (record) {
        Preferences::SetInt(PrefsKeys::MazeBallsBest, seconds_);
        Preferences::Save();
    }
    if (resultLine)
        resultLine->text = "Level " + std::to_string(GameController1::currentLevel) + " - " +
                           std::to_string(seconds_) + " s";
    if (recordLine)
        recordLine->text = record ? "A new record!" : "Best: " + std::to_string(Best()) + " s";
}

}  // namespace mazeballs
