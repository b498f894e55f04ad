/*
 * Moves living particles and gives birth to new ones, on a clock that Play resets and Simulate
 * advances. Each step ages, moves and removes particles first, then works out how many are due
 * from the rate and the bursts and passes the sum to Emit. Newborns therefore stay at age 0 until
 * the next step, and the dead have already made room under maxParticles. Random draws come from
 * one generator, so their order is part of what a seed reproduces.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void ParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void ParticleEmitter::Update() {
    Simulate(static_cast<float>(time().deltaTime()));
}

void ParticleEmitter::SetRandomSeed(std::uint64_t seed) {
    seed_ = seed;
    random_.Seed(seed);
}

// After a pause only the pause is lifted, so the cycle goes on where it stood. Calling this while
// already playing does not restart the cycle.
void ParticleEmitter::Play() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.0f;
    totalTime_ = 0.0;
    rateCarry_ = 0.0;
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    rateCarry_ = 0.0;
    if (clear) Clear();
}

// Works whether or not the emitter is playing; a count of zero or less makes nothing, and Spawn
// ignores births beyond maxParticles.
void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

int ParticleEmitter::BurstsBetween(double from, double to) const {
    // Bursts whose time (in any cycle, for a looping emitter) falls in [from, to). A small
    // allowance keeps a burst from slipping a frame through rounding of the summed frame times.
    constexpr double kSlack = 1e-6;
    // Both ends shift by the same amount, so successive windows still meet exactly and a burst on
    // a boundary is counted once.
    from -= kSlack;
    to -= kSlack;
    int n = 0;
    for (const ParticleBurst& b : bursts) {
        if (b.time < 0.0f || (duration > 0.0f && b.time >= duration)) continue;
        if (!looping || duration <= 0.0f) {
            if (b.time >= from && b.time < to) n += b.count;
            continue;
        }
        // Example: duration 5, burst at 1, window 10.9 to 11.2. ceil(9.9 / 5) = 2 gives time 11,
        // which counts; the next, 16, ends the loop. A window longer than a cycle counts the burst
        // several times.
        const double firstCycle = std::max(std::ceil((from - b.time) / duration), 0.0);
        for (double k = firstCycle; b.time + k * duration < to; k += 1.0)
            if (b.time + k * duration >= from) n += b.count;
    }
    return n;
}

void ParticleEmitter::Simulate(float dt) {
    if (paused_ || dt < 0.0f) return;
    // Gravity is a world direction; local particles feel it turned into the emitter's space.
    glm::vec3 g = gravity * gravityModifier;
    if (simulationSpace == SimulationSpace::Local) g = glm::inverse(transform().GetRotation()) * g;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the new velocity already acts in this step.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        // Linear from startSize to startSize * endSizeMultiplier: start 2 and multiplier 3 give 4
        // at half life and 6 at the end.
        p.size = p.startSize * (1.0f + (endSizeMultiplier - 1.0f) * t);
        if (colorOverLifetime) p.color = Lerp(startColor, endColor, t);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    const double from = totalTime_;
    totalTime_ += dt;
    double to = totalTime_;
    const bool ends = !looping && totalTime_ >= duration;
    // A one-shot emitter emits only up to its duration: a step from 4.9 to 5.1 with duration 5
    // counts 0.1 seconds.
    if (ends) to = duration;
    if (emissionEnabled) {
        // At 10 per second and 60 frames per second each frame adds about 0.167, so one particle
        // is born every sixth frame.
        rateCarry_ += static_cast<double>(rateOverTime) * std::max(to - from, 0.0);
        // Whole particles only; the rest carries to the next frame (with a rounding allowance).
        const int fromRate = static_cast<int>(std::floor(rateCarry_ + 1e-6));
        // The rounding allowance can round 0.9999995 up to a whole particle, which would leave a
        // slightly negative carry.
        rateCarry_ = std::max(rateCarry_ - fromRate, 0.0);
        Emit(fromRate + BurstsBetween(from, to));
    }
    cycleTime_ = static_cast<float>((looping && duration > 0.0f)
                                        ? std::fmod(totalTime_, static_cast<double>(duration))
                                        : std::min(totalTime_, static_cast<double>(duration)));
    if (ends) playing_ = false;
}

void ParticleEmitter::Spawn() {
    // Checked before any random draw, so a birth refused here does not advance the random
    // sequence.
    if (particleCount() >= maxParticles) return;
    Particle p;
    glm::vec3 dir{0.0f, 0.0f, 1.0f};
    glm::vec3 pos{0.0f};
    switch (shape) {
        case ParticleShape::Cone: {
            const float around = random_.Range(0.0f, glm::two_pi<float>());
            const float spread = glm::radians(random_.Range(0.0f, std::max(angle, 0.0f)));
            // The square root spreads births evenly over the disc: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the area.
            const float r = radius * std::sqrt(random_.Next01());
            pos = {r * std::cos(around), r * std::sin(around), 0.0f};
            dir = {std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around),
                   std::cos(spread)};
            break;
        }
        case ParticleShape::Sphere: {
            // An even z with an even angle around it gives directions spread evenly over the
            // sphere. The cube root below does the same for volume: 0.125 gives half the radius.
            const float z = random_.Range(-1.0f, 1.0f);
            const float around = random_.Range(0.0f, glm::two_pi<float>());
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {ring * std::cos(around), ring * std::sin(around), z};
            pos = dir * (radius * std::cbrt(random_.Next01()));
            break;
        }
        case ParticleShape::Box:
            pos = {random_.Range(-0.5f, 0.5f) * boxSize.x, random_.Range(-0.5f, 0.5f) * boxSize.y,
                   random_.Range(-0.5f, 0.5f) * boxSize.z};
            break;
    }
    const float speed = random_.Range(startSpeed.min, startSpeed.max);
    p.lifetime = random_.Range(startLifetime.min, startLifetime.max);
    p.startSize = p.size = random_.Range(startSize.min, startSize.max);
    p.color = startColor;
    p.velocity = dir * speed;
    p.position = pos;
    if (simulationSpace == SimulationSpace::World) {
        // The position takes the emitter's full matrix, scale included, while the velocity is only
        // rotated, so scaling the emitter does not change particle speed.
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().GetRotation() * p.velocity;
    }
    if (p.lifetime > 0.0f) particles_.push_back(p);
}

glm::vec3 ParticleEmitter::WorldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::World ? p.position
                                                     : transform().TransformPoint(p.position);
}

}  // namespace eng
