#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"

void RegisterGameScenes(eng::SceneManager& scenes) {
    scenes.Register(SceneNumbers::Home, &BuildHomeScene);
}
