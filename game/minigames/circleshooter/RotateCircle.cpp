/*
 * Runs a game of the circle shooter. Update turns the circle, moves the ball in flight and copies
 * the score to the display, while a press fires a copy of the ball template. Each shot locks the
 * next through the static _canShoot, and DestroyMini unlocks it and raises Score when a pocket
 * takes the ball. Pausing stops the time scale and refuses shots; resuming restores time at once
 * but lets shots in only after a wait.
 */
#include "game/minigames/circleshooter/RotateCircle.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/kit/MiniGameExits.h"
#include "game/minigames/kit/MiniGamePause.h"

namespace circleshooter {
namespace {
constexpr const char* kResume = "ResumeAfter";
}

ENG_STATIC_RESET(CircleShooterRotateCircle) {
    RotateCircle::_canShoot = true;
    RotateCircle::Score = 0;
}

RotateCircle::RotateCircle() {
    Expose("Restart", &RotateCircle::Restart);
    Expose("ExitPausa", &RotateCircle::ExitPausa);
    Expose("Splash", &RotateCircle::Splash);
    Expose("Pause", &RotateCircle::Pause);
    Expose("SetPoint", &RotateCircle::SetPoint);
    Expose("SetPoint1", &RotateCircle::SetPoint1);
}

void RotateCircle::Start() {
    Score = 0;
    pausaa = false;
    _canShoot = true;
    shots_ = 0;
    shownScore_ = 0;
}

void RotateCircle::Update() {
    const auto dt = static_cast<float>(time().frameDeltaTime);
    if (RotateObject) SetAngle(angle_ + speed * dt);
    if (BallInFlight()) SpawnNov->transform.localPosition += _axis * kBallSpeed * dt;
    const eng::Input* input = eng::Input::Find(engine());
    if (input && input->GetBackKeyDown()) Pause();
    // Compared with the score last shown, so a point clinks once; shownScore_ has to be updated
    // after this test.
    if (Score > shownScore_ && ShotSource && CoinClip) ShotSource->PlayOneShot(CoinClip);
    shownScore_ = Score;
    const std::string score = std::to_string(Score);
    if (ScoreText) ScoreText->text = score;
    if (CoinText) CoinText->text = score;
}

void RotateCircle::OnPointerDown() {
    if (!_canShoot || pausaa || MiniGamePause::IsPaused()) return;
    Shoot();
}

void RotateCircle::Shoot() {
    if (!SpawBall || !Pucanj) return;
    position = Pucanj->transform.GetPosition();
    eng::GameObject& ball = scene().Instantiate(*SpawBall);
    ball.transform.localPosition = position;
    ball.transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    ball.SetActive(true);
    SpawnNov = &ball;
    SetPoint();
    // Locked until a pocket takes the ball or a new game starts; a miss leaves it locked.
    _canShoot = false;
    ++shots_;
    if (Hint) Hint->SetActive(false);
    if (ShotSource && ShotClip) ShotSource->PlayOneShot(ShotClip);
}

bool RotateCircle::BallInFlight() const {
    return SpawnNov && !SpawnNov->IsDestroyed();
}

void RotateCircle::SetAngle(float degrees) {
    // The inner fmod may be negative, so a full turn is added and the sum folded again: -30
    // becomes 330, and 750 becomes 30.
    angle_ = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    if (RotateObject) RotateObject->transform.SetLocalEulerAngles({0.0f, 0.0f, angle_});
}

void RotateCircle::SetPoint() {
    if (Pucanj) _axis = Pucanj->transform.Up();
}

void RotateCircle::SetPoint1() {
    SetPoint();
}

void RotateCircle::Pause() {
    // A resume still waiting out its half second must not let shots in while paused again.
    StopSequence(kResume);
    if (Pausa) Pausa->SetActive(true);
    engine().time().timeScale = 0.0;
    pausaa = true;
}

void RotateCircle::ExitPausa() {
    // pausaa stays true until this sequence ends, so a tap right after closing the panel does not
    // fire a ball.
    StartSequence(kResume, ResumeAfter(kResumeWait));
    if (Pausa) Pausa->SetActive(false);
    engine().time().timeScale = 1.0;
}

eng::Sequence RotateCircle::ResumeAfter(double seconds) {
    if (Pausa) Pausa->SetActive(false);
    if (Pucanj) position = Pucanj->transform.GetPosition();
    co_await eng::WaitSeconds(seconds);
    pausaa = false;
}

void RotateCircle::Splash() {
    minigame::LoadHome(engine());
    // The time scale belongs to the engine and not to the scene, so a pause's 0 would otherwise
    // carry over to the home scene.
    engine().time().timeScale = 1.0;
}

void RotateCircle::Restart() {
    // Also from a paused game: the new game must not start frozen.
    engine().time().timeScale = 1.0;
    engine().scenes().LoadScene(MiniGameScenes::CircleShooter);
}

}  // namespace circleshooter
