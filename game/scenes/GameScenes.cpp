#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/minigames/colourcircle/ColourCircleScene.h"
#include "game/minigames/mazeballs/MazeBallsScene.h"
#include "game/scenes/GalleryScene.h"

void RegisterGameScenes(eng::SceneManager& scenes) {
    scenes.Register(SceneNumbers::Start, &BuildStartScene);
    scenes.Register(SceneNumbers::Home, &BuildHomeScene);
    scenes.Register(SceneNumbers::Gallery, &BuildGalleryScene);
    // The mini-games, each by its own registration (scene, coin relay, state dump).
    colourcircle::RegisterColourCircle(scenes);
    mazeballs::RegisterMazeBalls(scenes);
}
