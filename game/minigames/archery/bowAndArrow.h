#pragma once
// The archery game on its bow: the screens (menu, instructions, best score, play, game over),
// aiming by dragging (the bow turns away from the finger and the string is drawn back the
// further the finger is from the bow), shooting, the arrows left and the score.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/fx/SeededRandom.h"
#include "engine/physics/Physics3D.h"

namespace eng {
class LineRenderer;
class Text;
}  // namespace eng

namespace archery {

class bowAndArrow : public eng::Component<bowAndArrow> {
  public:
    enum class GameStates : std::int32_t {
        menu = 0,
        instructions = 1,
        game = 2,
        over = 3,
        hiscore = 4
    };

    static constexpr std::int32_t kArrowsPerGame = 20;
    // The camera's place while no arrow is followed.
    static constexpr glm::vec3 kCameraRest{0.0f, 0.0f, -9.32f};

    std::optional<eng::RaycastHit> rayHit;
    float posX = 0.0f;
    float posY = 0.0f;

    eng::ObjectRef bowString;
    eng::LineRenderer* bowStringLinerenderer = nullptr;
    std::vector<glm::vec3> bowStringPosition;

    eng::ObjectRef arrow;          // the current arrow
    eng::ObjectRef arrowTemplate;  // copied for each arrow (kept inactive)
    eng::ObjectRef gameManager;    // flying arrows move under it
    eng::ObjectRef risingText;     // the floating-text template (kept inactive)
    eng::ObjectRef target;

    eng::ClipPtr stringRelease;
    eng::ClipPtr arrowSwoosh;
    eng::ClipPtr gameWon;   // the end of a game with a new best score
    eng::ClipPtr gameLost;  // the end of any other game
    eng::ClipPtr bonusSound;
    bool stringReleaseSoundPlayed = false;
    bool arrowSwooshSoundPlayed = false;

    float arrowStartX = 0.7f;
    float length = 0.0f;
    bool arrowShot = false;
    bool arrowPrepared = false;
    glm::vec3 stringPullout{-0.44f, -0.06f, 2.0f};
    glm::vec3 stringRestPosition{-0.44f, -0.06f, 2.0f};

    GameStates gameState = GameStates::menu;

    eng::ObjectRef menuCanvas, instructionsCanvas, highscoreCanvas, gameCanvas, gameOverCanvas;
    eng::Text* arrowText = nullptr;
    eng::Text* scoreText = nullptr;
    eng::Text* endscoreText = nullptr;
    eng::Text* actualHighscoreText = nullptr;
    eng::Text* newHighText = nullptr;
    eng::Text* Coinstext = nullptr;

    std::int32_t arrows = kArrowsPerGame;  // left, not counting the one on the bow
    std::int32_t score = 0;

    // The target's new place is drawn from these ranges (a seeded draw, so sessions replay).
    glm::vec2 targetRangeX{-1.0f, 8.0f};
    glm::vec2 targetRangeY{-3.0f, 3.0f};
    static inline std::uint64_t seed = 6006;

    bowAndArrow();
    void Start() override;
    void Update() override;

    // Buttons.
    void startGame();
    void showInstructions();
    void hideInstructions();
    void showHighscore();
    void hideHighScore();
    void checkHighScore();
    void GoBack();

    void resetGame();
    void createArrow(bool hitTarget);
    void prepareArrow();
    void shootArrow();
    void drawBowString();
    void setPoints(std::int32_t points);
    void showMenu();
    void showArrows();
    void showScore();
    void initScore();

    // The stored best score ("Score").
    static std::int32_t StoredScore();

  private:
    void ShowScreens(bool menu, bool instructions, bool highscore, bool game, bool over);
    void PlayClip(const eng::ClipPtr& clip);
    eng::SeededRandom random_{seed};
};

const char* ToString(bowAndArrow::GameStates state);

}  // namespace archery
