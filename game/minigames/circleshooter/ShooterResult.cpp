/*
 * Writes the score and best lines when the panel is enabled and on each update, storing a new
 * record first so that both lines agree.
 */
#include "game/minigames/circleshooter/ShooterResult.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/minigames/circleshooter/RotateCircle.h"

namespace circleshooter {

std::int32_t ShooterResult::Best() {
    return Preferences::GetInt(kBestKey, 0);
}

void ShooterResult::OnEnable() {
    Show();
}

void ShooterResult::Update() {
    Show();
}

void ShooterResult::Show() {
    const std::int32_t score = RotateCircle::Score;
    // Strictly greater, so once a record is stored the repeated calls do not save it again.
    if (score > Best()) {
        Preferences::SetInt(kBestKey, score);
        Preferences::Save();
    }
    if (ScoreLine) ScoreLine->text = "Score " + std::to_string(score);
    if (BestLine) BestLine->text = "Best " + std::to_string(Best());
}

}  // namespace circleshooter
