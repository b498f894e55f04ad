#pragma once
// Tap and jump's world: the background colour drawn at the start, and new bar groups placed
// further up each time the ball has climbed 6 units more. `Exit` is the way home.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

namespace tapjump {

class GameController : public eng::Component<GameController> {
  public:
    // The prefab path of the bar-group template; each new group is placed by the controller.
    std::string barGroup = "Prefabs/TapJump/BarGroup";
    float distanceBetweenBarGroups = 6.0f;
    eng::ObjectRef playerTransform;
    std::vector<eng::Color> colors;
    float lastPlayerPosition = 0.0f;
    std::int32_t groupIndex = 1;

    // The draws of successive starts (seeded, so a session replays the same).
    static inline std::uint64_t seed = 3;
    // The colour a draw u in [0, 1) picks among `count` colours: every colour has the same
    // chance, the last one included (-1 with none).
    static int PickColour(std::size_t count, float u);

    GameController();
    void Start() override;
    void Update() override;

    // A button: home (scene 1).
    void Exit();

    // The bar groups made so far by the controller.
    std::int32_t groupsMade = 0;
    // The background colour drawn at the start (-1 before).
    int colourIndex = -1;
};

}  // namespace tapjump
