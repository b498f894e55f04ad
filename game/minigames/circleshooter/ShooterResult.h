#pragma once
// The restart panel's lines: the score of the game just ended and the best score so far, kept
// under "ShooterBest" (saved as soon as a game beats it).
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace eng {
class Text;
}

namespace circleshooter {

inline constexpr const char* kBestKey = "ShooterBest";

class ShooterResult : public eng::Component<ShooterResult> {
  public:
    eng::Text* ScoreLine = nullptr;
    eng::Text* BestLine = nullptr;

    // The best score kept (0 before any game).
    static std::int32_t Best();

    void OnEnable() override;
    void Update() override;

  private:
    void Show();
};

}  // namespace circleshooter
