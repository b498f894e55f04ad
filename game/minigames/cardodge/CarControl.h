#pragma once
// The car dodge's game on "MainManager": the player's lane and the buttons that change it (the
// arrow keys too), the oncoming traffic one car (or coin) at a time, and the crash: music off,
// explosion, then the game-over panel.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/fx/SeededRandom.h"
#include "engine/render/VectorPicture.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace cardodge {

class CarControl : public eng::Component<CarControl> {
  public:
    enum class Phase { Driving, Exploding, Over };

    // Scene references.
    eng::PicturePtr Trans;                   // the player's car when wrecked
    eng::ObjectRef Eksplodiren;              // the puff shown at once when the car is hit
    std::vector<eng::ObjectRef> Eskplozija;  // blast templates
    std::int32_t Ekslplozijabroj = 0;        // the blast chosen
    eng::ObjectRef MainCar;
    float Speed = 9.0f;  // how fast the car slides to its lane, units per second
    eng::Animator* kola = nullptr;
    eng::ObjectRef Crveno;
    eng::ObjectRef Plavo;
    eng::ObjectRef GameOverPanel;
    eng::Text* Score = nullptr;
    eng::Text* Coin = nullptr;
    eng::Text* FinalScore = nullptr;  // the panel's line: the score and the best
    eng::ObjectRef Traffic;           // where oncoming cars and coins are placed

    std::int32_t PozMain = 0;                   // the player's lane
    std::int32_t PozProtivnik = 0;              // the lane of the last oncoming car
    std::int32_t Protivnik = 0;                 // the template of the last oncoming car
    std::vector<glm::vec2> Pozicija;            // the player's lane positions
    std::vector<eng::ObjectRef> Protivnici;     // oncoming templates (cars first, the coin last)
    std::vector<glm::vec2> ProtivniciPozicija;  // spawn positions of the lanes

    // The score, the traffic speed (units per second) and the coins of this visit.
    static inline std::int32_t plusjedan = 0;
    static inline float SpeedPr = 3.0f;
    static inline std::int32_t CoinBroji = 0;
    // The seed of the next game's draws (tests set it; every game takes the next one).
    static inline std::uint64_t NextSeed = 1;

    static constexpr float kStartTrafficSpeed = 3.0f;
    static constexpr float kTrafficStep = 0.2f;
    static constexpr const char* kBestKey = "CarBest";

    CarControl();
    void Start() override;
    void Update() override;

    void Levo();
    void Desno();
    void Restart();
    void BackToMeni();
    void Exit();
    // The next oncoming car or coin.
    void Create();
    // The crash: starts the game-over sequence once.
    void GameOver();

    Phase phase() const { return phase_; }
    // The explosion made in the sequence (null before it and once gone).
    eng::GameObject* explosion() const { return explosion_.get(); }
    static std::int32_t Best();

  private:
    eng::Sequence GameOverSequence();
    // Places a copy of template `index` at the spawn position of `lane`.
    void Spawn(std::int32_t index, std::int32_t lane);
    std::int32_t Draw(std::int32_t count);  // 0 .. count - 1
    bool Steerable() const;

    eng::SeededRandom random_;
    Phase phase_ = Phase::Driving;
    eng::ObjectRef explosion_;
};

const char* ToString(CarControl::Phase phase);

}  // namespace cardodge
