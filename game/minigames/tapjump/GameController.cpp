/*
 * Chooses one background colour for the main camera at the start, then compares the ball's height
 * each frame with its height at the last spawn to decide when another bar group is due. The colour
 * seed is shared by successive starts, while the height mark and the group index belong to the
 * instance.
 */
#include "game/minigames/tapjump/GameController.h"

#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/SeededRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "game/minigames/kit/MiniGameExits.h"

namespace tapjump {

ENG_STATIC_RESET(TapJumpGameController) {
    GameController::seed = 3;
}

GameController::GameController() {
    Expose("Exit", &GameController::Exit);
}

int GameController::PickColour(std::size_t count, float u) {
    if (count == 0) return -1;
    // Drawn over the whole list: a draw up to count - 2 would never show the last colour.
    const auto i = static_cast<std::size_t>(u * static_cast<float>(count));
    // The clamp covers a product that rounds up to count; with 4 colours, u = 0.6 gives 2.4 and so
    // index 2.
    return static_cast<int>(i < count ? i : count - 1);
}

void GameController::Start() {
    playerTransform = scene().FindWithTag("Player");
    eng::SeededRandom random(seed++);
    colourIndex = PickColour(colors.size(), random.Next01());
    if (eng::Camera* camera = eng::Camera::Main(scene()); camera && colourIndex >= 0)
        camera->backgroundColor = colors[static_cast<std::size_t>(colourIndex)];
}

void GameController::Update() {
    if (!playerTransform) return;
    const float y = playerTransform->transform.GetPosition().y;
    if (y - lastPlayerPosition <= 6.0f) return;
    eng::GameObject* group = eng::Resources::TryInstantiate(barGroup, scene());
    // A failed spawn leaves the index and the height mark as they were, so the next frame tries
    // again.
    if (!group) return;
    group->transform.localPosition = {
        -3.0f, distanceBetweenBarGroups * static_cast<float>(groupIndex), 0.0f};
    ++groupIndex;
    ++groupsMade;
    lastPlayerPosition = y;
}

void GameController::Exit() {
    minigame::LoadHome(engine());
}

}  // namespace tapjump
