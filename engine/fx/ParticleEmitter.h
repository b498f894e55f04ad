#pragma once
// A particle effect as plain state (the platform draws the particles): particles are born at the
// emitter's shape with a speed, size, colour and lifetime, fall with gravity × gravityModifier,
// change from startColor to endColor (and from startSize to startSize × endSizeMultiplier) over
// their life, and die at the end of it.
//
// Playing: Play() starts the emission cycle (duration seconds, repeating when looping): particles
// are born at rateOverTime per second while emission is enabled, plus the bursts at their times
// in each cycle. Stop() ends the emission; living particles live out their lives (Stop(true) also
// clears them). Clear() removes the particles only. Emit(n) makes n at once. The emitter advances
// in its Update by the frame's scaled time. Random numbers come from randomSeed, so the same
// seed and the same frames make the same particles.
//
// Shapes: Cone (from a disc of `radius`, directions within `angle` degrees of the emitter's
// forward axis +Z), Sphere (from inside a ball of `radius`, outwards), Box (inside `boxSize`,
// towards +Z). In Local space particles move with the emitter; in World space they stay where
// they were born.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fx/SeededRandom.h"
#include "engine/render/Color.h"
#include "engine/render/VectorPicture.h"

namespace eng {

struct Particle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f;
    Color color = Color::White();
};

struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

enum class ParticleShape { Cone, Sphere, Box };
enum class SimulationSpace { Local, World };

class ParticleEmitter : public Component<ParticleEmitter> {
  public:
    // Cycle.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    // Particles at birth.
    FloatRange startLifetime{5.0f, 5.0f};
    FloatRange startSpeed{5.0f, 5.0f};
    FloatRange startSize{1.0f, 1.0f};
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool colorOverLifetime = false;  // fade from startColor to endColor
    float endSizeMultiplier = 1.0f;
    float gravityModifier = 0.0f;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
    glm::vec3 boxSize{1.0f};
    // Look: one particle's picture (null: a round dot of the particle's colour).
    PicturePtr particlePicture;
    int sortingOrder = 0;

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Pause() { paused_ = true; }
    void Emit(int count);
    // Advances by dt seconds (what Update does each frame).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emissionEnabled && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float cycleTime() const { return cycleTime_; }

    void SetRandomSeed(std::uint64_t seed);
    std::uint64_t randomSeed() const { return seed_; }

    // A particle's place in the world, whichever space it lives in.
    glm::vec3 WorldPosition(const Particle& p) const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Spawn();
    int BurstsBetween(double from, double to) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float cycleTime_ = 0.0f;
    double totalTime_ = 0.0;  // double: a long-running loop must not drift
    double rateCarry_ = 0.0;
    std::uint64_t seed_ = 1;
    SeededRandom random_{1};
};

}  // namespace eng
