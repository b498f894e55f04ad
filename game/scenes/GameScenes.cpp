/*
 * Connects scene numbers with the functions that build the scenes. Nothing is built here: the
 * manager receives the builders' addresses, and the mini-games add their own entries through the
 * same manager.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/minigames/archery/ArcheryScene.h"
#include "game/minigames/cardodge/CarDodgeScene.h"
#include "game/minigames/circleshooter/CircleShooterScene.h"
#include "game/minigames/clocklevels/ClockLevelsScene.h"
#include "game/minigames/colourcircle/ColourCircleScene.h"
#include "game/minigames/mazeballs/MazeBallsScene.h"
#include "game/minigames/snake/SnakeScene.h"
#include "game/minigames/tapjump/TapJumpScene.h"
#include "game/scenes/GalleryScene.h"

void RegisterGameScenes(eng::SceneManager& scenes) {
    // A new scene needs a number in SceneNumbers and a line here; a new mini-game needs its header
    // and a call to its registration below.
    scenes.Register(SceneNumbers::Start, &BuildStartScene);
    scenes.Register(SceneNumbers::Home, &BuildHomeScene);
    scenes.Register(SceneNumbers::Gallery, &BuildGalleryScene);
    // The mini-games, each by its own registration (scene, coin relay, state dump).
    colourcircle::RegisterColourCircle(scenes);
    mazeballs::RegisterMazeBalls(scenes);
    archery::RegisterArchery(scenes);
    tapjump::RegisterTapJump(scenes);
    circleshooter::RegisterCircleShooter(scenes);
    cardodge::RegisterCarDodge(scenes);
    clocklevels::RegisterClockLevels(scenes);
    snake::RegisterSnake(scenes);
}
