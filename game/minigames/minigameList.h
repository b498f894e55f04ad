#pragma once
// A plain list of two mini-games that loads at once, without the save-and-wait sequence.
#include "engine/core/Behaviour.h"

class minigameList : public eng::Component<minigameList> {
  public:
    minigameList();
    void OpenCircleGame();  // scene 2
    void OpenTapAndJump();  // scene 3
    void CloseGameList();   // scene 0 (home while there is no start scene)
};
