#pragma once
// The launchers of the mini-game panel. Each saves the pet's state (meters, save stamp, room),
// waits 0.4 s and loads its game's scene; the panel stays open ("OpenMini" 1), so the home
// scene shows it again on return. A game whose scene is not built yet is not launched.
#include "engine/core/Behaviour.h"

class GameMiniMAnager : public eng::Component<GameMiniMAnager> {
  public:
    static constexpr float launchWait = 0.4f;

    GameMiniMAnager();

    void OpenCircle();        // 2 colour circle
    void OpenJump();          // 3 tap and jump
    void CatFly();            // 4 maze balls
    void OpenSatici();        // 4 maze balls
    void OpenCircleShoot();   // 5 car dodge
    void OpenStrela();        // 6 archery
    void OpenCircleShoot1();  // 7 circle shooter
    void OpenSnake();         // 8 snake
    void OpenClock();         // 9 clock levels
    // The two store-page launchers: save and wait as the others, then open the home's
    // promotion panel.
    void OpenStore1();
    void OpenStore2();

    // A launcher's scene can be loaded (its game is built).
    bool CanLaunch(int scene) const;

    // The save-and-wait sequence; `scene` < 0 opens the promotion panel instead.
    eng::Sequence Launch(int scene);

  private:
    void Start(const char* sequenceName, int scene);
    void OpenPromotionPanel();
};
