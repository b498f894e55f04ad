#pragma once
// The maze-balls game: creates the obstacles ahead of the player at depth 7 (maze pieces, or
// enemy balls in the ball mode) and raises the difficulty every `levelJump` seconds up to
// level 10: the obstacles come faster and more often, the floor turns from white toward red, a
// chime plays and the player earns 10 coins. The obstacles move themselves (ObstacleMove) and
// the player's ball ends the game (BallControl) by setting `gameOver`.
//
// Its clock starts when it starts: when the scene loads straight into play, or when the mode
// screen sends the player in.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/fx/SeededRandom.h"
#include "engine/render/Material.h"

namespace eng {
class AudioSource;
class TextMesh;
}  // namespace eng

namespace mazeballs {

class GameController1 : public eng::Component<GameController1> {
  public:
    // Scene values.
    float levelJump = 10.0f;  // seconds per level
    eng::ClipPtr levelAdvanceSfx;
    eng::ClipPtr gameoverSfx;
    std::vector<eng::ObjectRef> maze;  // the maze-piece templates (inactive)
    eng::ObjectRef enemyBall;          // the enemy-ball template (inactive)
    eng::ObjectRef gameOverPlane;
    eng::ObjectRef mainBackground;  // the material of its (first) renderer shows the level
    eng::ObjectRef player;
    eng::ObjectRef CoinsText;  // a 3D text
    eng::ObjectRef obstacles;  // the parent of the created obstacles (may be none)

    // Running state.
    glm::vec3 startPoint{0.0f};  // where the last obstacle was created
    float levelPassedTime = 0.0f;
    float levelStartTime = 0.0f;
    bool gameOverFlag = false;
    bool createMaze = true;
    bool createEnemyBall = true;

    static inline std::int32_t gameMode = 0;  // 0 maze mode, otherwise ball mode
    static inline float moveSpeed = 1.2f;
    static inline float cloneInterval = 1.0f;
    static inline std::int32_t currentLevel = 1;
    static inline bool gameOver = false;
    static inline std::int32_t CoinsNumber = 0;
    // Seeds the draws of each game (the next game takes the next seed).
    static inline std::uint64_t seed = 419;

    static constexpr float kSpawnDepth = 7.0f;
    static constexpr float kBallDelay = 0.35f;  // between enemy balls, whatever the level
    static constexpr std::int32_t kMaxLevel = 10;

    GameController1();
    void Start() override;
    void Update() override;

    // The coins carried into this visit ("CircleCoins"; the value in memory when it is not
    // stored). Read when the scene loads too: the relay copies CoinsNumber from the first frame,
    // before the mode is chosen.
    static void LoadCarriedCoins();

    // The exit button: the start scene, which goes on home.
    void ExitToMenu();

    // Seconds played in this game (its clock stops at game over).
    float SecondsPlayed() const { return levelPassedTime; }
    eng::AudioSource* audio() const { return audio_; }

  private:
    void CreateMaze();
    void CreateEnemyBall();
    void RaiseDifficulty();
    void ShowLevelColour();
    void playSfx(const eng::ClipPtr& clip);
    eng::GameObject& Place(const eng::GameObject& original, const char* name);
    eng::Sequence AllowMazeAfter(float seconds);
    eng::Sequence AllowBallAfter(float seconds);

    eng::AudioSource* audio_ = nullptr;
    eng::TextMesh* coinsText_ = nullptr;
    eng::MaterialPtr background_;
    eng::SeededRandom random_;
    double startTime_ = 0.0;
};

// A game is being played on this object: its controller is enabled (the mode is chosen) and the
// game is not over.
bool Running(const eng::GameObject* controllerObject);

}  // namespace mazeballs
