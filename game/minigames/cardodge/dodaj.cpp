/*
 * Decides what a touch of the player's car means: a marker pays a point and speeds up the game, a
 * coin is counted and removed, and an oncoming car sends the crash message. Paying touches first
 * silence the colliders, then update the shared counters, then play a sound and show a sparkle.
 */
#include "game/minigames/cardodge/dodaj.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/cardodge/CarControl.h"
#include "game/minigames/cardodge/PutSkripta.h"
#include "game/minigames/cardodge/audioManager.h"

namespace cardodge {
namespace {

// A marker or coin that has paid: its colliders go quiet, so it can never be met again.
void Spend(eng::GameObject& object) {
    for (eng::Collider2D* c : object.GetComponents<eng::Collider2D>())
        c->SetEnabled(false);
}

}  // namespace

void dodaj::OnTriggerEnter2D(const eng::Collision& collision) {
    if (!collision.other) return;
    const CarControl* game = scene().FindComponent<CarControl>();
    // Once the crash has begun, markers and coins pay nothing and another car sends no second
    // GameOver.
    if (game && game->phase() != CarControl::Phase::Driving) return;
    eng::GameObject& other = *collision.other;
    if (other.CompareTag("+1")) {
        Score(other);
    } else if (other.CompareTag("protivnik")) {
        scene().SendMessage("MainManager", "GameOver");
    } else if (other.CompareTag("novac")) {
        TakeCoin(other);
    }
}

void dodaj::Score(eng::GameObject& marker) {
    Spend(marker);
    CarControl::SpeedPr += CarControl::kTrafficStep;
    CarControl::plusjedan += 1;
    // Uses the score just raised: the eleventh point gives rate 0.7 at once, with traffic at 3 +
    // 11 * 0.2 = 5.2.
    PutSkripta::Speed = PutSkripta::RateAfterScore(CarControl::plusjedan, PutSkripta::Speed);
    PlaySound(pointSound);
    ShowEffect(pointEffect, transform().GetPosition() + glm::vec3(0.0f, 0.9f, -0.5f));
}

void dodaj::TakeCoin(eng::GameObject& coin) {
    Spend(coin);
    CarControl::CoinBroji += 1;
    PlaySound(coinSound);
    // The sparkle is a child of the effects holder, so it outlives the coin destroyed next.
    ShowEffect(coinEffect, coin.transform.GetPosition() + glm::vec3(0.0f, 0.0f, -0.5f));
    scene().Destroy(&coin);
}

void dodaj::ShowEffect(const eng::ObjectRef& effect, const glm::vec3& at) {
    if (!effect || !effects) return;
    eng::GameObject& copy = scene().Instantiate(*effect, effects.get());
    copy.transform.SetPosition(at);
}

void dodaj::PlaySound(const eng::ClipPtr& clip) {
    eng::GameObject* audio = scene().Find("audio");
    if (auto* sound = audio ? audio->GetComponent<audioManager>() : nullptr)
        sound->PlayEffect(clip);
}

}  // namespace cardodge
