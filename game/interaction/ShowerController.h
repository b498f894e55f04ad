#pragma once
// The shower head in the bathroom. Held, it sprays water and follows the finger (never below
// y 1.8 nor above 2.5); every rinse tick (more than 0.03 s of dragging) it pushes each foam bubble
// down with a little sideways wobble, shrinks it by a fortieth, and raises the toilet meter one
// point, foam or not. Let go, it stops, the pet's touch areas come back and it glides home.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/fx/SeededRandom.h"

namespace eng {
class AudioSource;
class ParticleEmitter;
}  // namespace eng
class Soap;

class ShowerController : public eng::Component<ShowerController> {
  public:
    static constexpr float kMinY = 1.8f;
    static constexpr float kMaxY = 2.5f;
    static constexpr float kRinseTick = 0.03f;

    // The shower's water falls on the pet: the dirt level is kept at 100 meanwhile.
    static inline bool _ShowerAttach = false;

    // Scene values.
    eng::ParticleEmitter* emit = nullptr;  // the water
    eng::ObjectRef waterTrigger;           // the water's trigger volume, live while it runs
    float retrunSpeed = 1.3f;
    Soap* soap = nullptr;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _screenPoint{0.0f};
    glm::vec3 _offset{0.0f};
    eng::SequenceHandle _retrunToStart;
    float _removeCNT = 0.0f;  // seconds since the last rinse tick
    eng::AudioSource* _showerSound = nullptr;
    // Half the width of the pet's body at scale 1, for telling whether the water reaches it.
    float petHalfWidth = 0.7f;

    void Awake() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnDisable() override;

    // Is the shower head above the pet while its water runs?
    bool WaterOnPet() const;

  private:
    void Rinse();
    void SetWater(bool on);
    bool held_ = false;
    eng::SeededRandom random_{0x7B5};
};
