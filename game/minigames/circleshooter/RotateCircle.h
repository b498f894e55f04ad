#pragma once
// The circle shooter's heart: turns the circle, fires one ball at a time from the launch point
// and flies it, keeps the score (which is also the coins of the visit), and runs the pause
// panel and the exits.
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

namespace circleshooter {

class RotateCircle : public eng::Component<RotateCircle> {
  public:
    // Units per second the ball in flight travels.
    static constexpr float kBallSpeed = 4.0f;
    // Game seconds after leaving the pause panel before a tap fires again.
    static constexpr double kResumeWait = 0.5;

    eng::ObjectRef RotateObject;        // the turning circle
    eng::ObjectRef SpawBall;            // the ball template (kept switched off)
    float speed = 150.0f;               // degrees per second, anticlockwise
    glm::vec3 position{0.0f};           // where the last ball was created
    glm::vec3 _axis{0.0f, 1.0f, 0.0f};  // the flight direction of the ball in flight
    eng::ObjectRef SpawnNov;            // the ball in flight (the last one created)
    eng::ObjectRef Pucanj;              // the launch point
    eng::ObjectRef Pausa;               // the pause panel
    bool pausaa = false;                // paused or just resumed: shots are refused
    eng::Text* ScoreText = nullptr;

    // The display's coin counter (the score is the visit's coins), the hint shown until the
    // first shot, and the shot's sound.
    eng::Text* CoinText = nullptr;
    eng::ObjectRef Hint;
    eng::AudioSource* ShotSource = nullptr;
    eng::ClipPtr ShotClip;
    eng::ClipPtr CoinClip;  // clinks once for each point (each is a coin)

    // Shots are allowed: set at the start and by every good mark.
    static inline bool _canShoot = true;
    // The points of the current game; the coins the relay pays.
    static inline std::int32_t Score = 0;

    RotateCircle();

    void Start() override;
    void Update() override;
    // A press on this object's collider fires, when a shot is allowed.
    void OnPointerDown() override;

    // Buttons.
    void Restart();
    void ExitPausa();
    void Splash();
    // The on-screen pause button: the same as the back key.
    void Pause();

    // _axis = the launch point's up direction.
    void SetPoint();
    void SetPoint1();

    // A ball is in flight.
    bool BallInFlight() const;
    // The circle's turn in degrees, 0..360 (anticlockwise).
    float Angle() const { return angle_; }
    // Turns the circle to an angle (the scene's start and tests).
    void SetAngle(float degrees);
    // Balls fired in this game.
    int shots() const { return shots_; }

  private:
    void Shoot();
    eng::Sequence ResumeAfter(double seconds);
    float angle_ = 0.0f;
    int shots_ = 0;
    std::int32_t shownScore_ = 0;
};

}  // namespace circleshooter
