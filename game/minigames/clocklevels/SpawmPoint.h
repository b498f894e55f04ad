#pragma once
// Survival's grid: 24 cells in six columns of four round the middle of the view. The first
// `active` cells are the ones the clocks stand on (cell i for clock child i); a clock that is
// left moves to one of the free cells.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fx/SeededRandom.h"

namespace clocklevels {

class SpawmPoint : public eng::Component<SpawmPoint> {
  public:
    float deltaPoint = 5.0f;   // cells per camera half-height
    std::int32_t active = 9;   // clocks in survival
    float deltaCenter = 0.1f;  // position jitter
    std::vector<glm::vec3> Points;

    static inline std::uint64_t seed = 9;

    void Awake() override;
    // Builds the grid and shuffles the first `active` cells out of all 24.
    void SetPoint();
    // Swaps cell i with a free cell drawn from `active`..23; returns the new Points[i].
    glm::vec3 GetRandomPoint(int i);

    eng::SeededRandom& random() { return random_; }

  private:
    eng::SeededRandom random_{seed};
};

}  // namespace clocklevels
