/*
 * Takes one arrow through flight, impact and removal. While it flies, Update turns it along its
 * velocity; OnCollisionEnter then either ends it on the ground or passes it to HitTarget, which
 * sets collisionOccurred so that Update fades it instead. Either way the bow is asked for the next
 * arrow before this one is destroyed, while points are reported at the moment of impact.
 */
#include "game/minigames/archery/rotateArrow.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/archery/bowAndArrow.h"

namespace archery {

ENG_STATIC_RESET(ArcheryCoins) {
    rotateArrow::CoinsNumber = 0;
}

// The bands are nested, so their order decides: 0.5 misses the first band and scores 40 in the
// second. Bounds are exclusive, so exactly 0.34 scores 40 as well.
std::int32_t rotateArrow::RingPoints(float c) {
    for (const RingBand& ring : kRings)
        if (c > ring.low && c < ring.high) return ring.points;
    return 0;
}

void rotateArrow::Start() {
    // The current count is the fallback when nothing is stored yet.
    CoinsNumber = Preferences::GetInt(PrefsKeys::CircleCoins, CoinsNumber);
    alpha = 1.0f;
    life_loss = 0.5f;
}

void rotateArrow::Update() {
    if (collisionOccurred) {
        Fade();
        return;
    }
    const eng::Rigidbody* body = gameObject().GetComponent<eng::Rigidbody>();
    // shootArrow adds the body, so an arrow waiting on the bow keeps the bow's rotation.
    if (!body) return;
    const glm::vec3 v = body->velocity();
    // At zero velocity the angles would come out as 0 and level the arrow. A velocity of (10, 10,
    // 0) gives 45 degrees about z.
    if (v == glm::vec3(0.0f)) return;
    // Point along the flight.
    transform().SetEulerAngles(
        {0.0f, -glm::degrees(std::atan2(v.z, v.x)), glm::degrees(std::atan2(v.y, v.x))});
}

void rotateArrow::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.other) return;
    // Already stuck: a further contact only lines up x with the other object and scores nothing.
    if (collisionOccurred) {
        const glm::vec3 at = transform().GetPosition();
        transform().SetPosition({collision.other->transform.GetPosition().x, at.y, at.z});
        return;
    }
    // The object's name decides the outcome; anything but these two names is ignored.
    if (collision.other->name == "Cube") {
        PlayClip(missSound);
        if (bowAndArrow* game = bow ? bow->GetComponent<bowAndArrow>() : nullptr)
            game->createArrow(false);
        scene().Destroy(&gameObject());
        return;
    }
    if (collision.other->name == "target") HitTarget(collision);
}

void rotateArrow::HitTarget(const eng::Collision& collision) {
    ++CoinsNumber;
    Preferences::SetInt(PrefsKeys::CircleCoins, CoinsNumber);
    Preferences::Save();
    PlayClip(targetHit);
    PlayClip(coinSound);

    if (eng::Rigidbody* body = gameObject().GetComponent<eng::Rigidbody>()) {
        // Stopped, kinematic and frozen, the arrow stays where it struck while it fades.
        body->Stop();
        body->isKinematic = true;
        body->constraints = eng::FreezeAll;
    }
    collisionOccurred = true;
    if (arrowHead) arrowHead->SetActive(false);

    const eng::GameObject& target = *collision.other;
    const glm::vec3 targetAt = target.transform.GetPosition();
    const float contactY = collision.contacts.empty() ? transform().GetPosition().y
                                                      : collision.contacts.front().point.y;
    // With the contact at y = 1.5 and the target at y = 1.0 the height is 0.5, worth 40 points.
    lastHeight = contactY - targetAt.y;
    const std::int32_t points = RingPoints(lastHeight);
    lastPoints = points;

    if (risingText) {
        eng::GameObject& text = scene().Instantiate(*risingText, nullptr);
        text.name = "rt";
        text.SetActive(true);
        text.transform.SetPosition(targetAt + glm::vec3(-1.0f, 1.0f, 0.0f));
        if (auto* mesh = text.GetComponent<eng::TextMesh>())
            mesh->text = "+" + std::to_string(points);
    }
    if (bowAndArrow* game = bow ? bow->GetComponent<bowAndArrow>() : nullptr)
        game->setPoints(points);
}

void rotateArrow::Fade() {
    alpha -= static_cast<float>(time().deltaTime()) * life_loss;
    for (eng::Renderer* r : gameObject().GetComponentsInChildren<eng::Renderer>(true)) {
        eng::Color c = color;
        c.a = alpha;
        r->color = c;
    }
    if (alpha > 0.0f) return;
    collisionOccurred = false;  // the arrow is done; nothing more runs on it
    // Runs once per hit, about two seconds after it, and may end the game instead of supplying an
    // arrow.
    if (bowAndArrow* game = bow ? bow->GetComponent<bowAndArrow>() : nullptr)
        game->createArrow(true);
    scene().Destroy(&gameObject());
}

void rotateArrow::PlayClip(const eng::ClipPtr& clip) {
    if (!clip) return;
    // The arrow may be destroyed at once: the bow's source plays the clip to its end.
    eng::GameObject* from = bow ? bow.get() : &gameObject();
    if (auto* source = from->GetComponent<eng::AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace archery
