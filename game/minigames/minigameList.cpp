/*
 * Binds three names to methods that change scene directly; the two game openers first ask the
 * scene manager whether it has the scene, so a request for an absent one does nothing, while
 * closing uses the shared start loader.
 */
#include "game/minigames/minigameList.h"

#include "engine/core/Engine.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/kit/MiniGameExits.h"

minigameList::minigameList() {
    Expose("OpenCircleGame", &minigameList::OpenCircleGame);
    Expose("OpenTapAndJump", &minigameList::OpenTapAndJump);
    Expose("CloseGameList", &minigameList::CloseGameList);
}

void minigameList::OpenCircleGame() {
    if (engine().scenes().Has(MiniGameScenes::ColourCircle))
        engine().scenes().LoadScene(MiniGameScenes::ColourCircle);
}

void minigameList::OpenTapAndJump() {
    if (engine().scenes().Has(MiniGameScenes::TapAndJump))
        engine().scenes().LoadScene(MiniGameScenes::TapAndJump);
}

void minigameList::CloseGameList() {
    minigame::LoadStart(engine());
}
