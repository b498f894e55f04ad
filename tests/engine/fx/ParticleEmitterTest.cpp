/*
 * Runs particle emitters inside a real engine scene and checks how many particles live, where they
 * are and how they change. Make configures an emitter before it wakes, Run steps the engine in
 * fixed frames, and the tests then read the emitter's counts, flags and particles. Tests about
 * rates and bursts let emission run over time; those about shapes, fading and simulation space
 * keep the emitter from playing and call Emit, so that the number of births is known. Expected
 * counts follow from rate, lifetime and frame length, so changing the frame length means working
 * them out again.
 */
#include "engine/fx/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"

namespace {

using eng::ParticleEmitter;

constexpr double kFrame = 1.0 / 50;  // 0.02 s: rates come out in whole particles

class ParticleEmitterTest : public ::testing::Test {
  protected:
    // The test framework calls this after the fixture's engine is constructed, so the reset
    // happens with the engine in place but before any emitter exists.
    void SetUp() override { eng::StaticReset::ResetAll(); }
    // Built inside a build bracket, so settings are in place before Awake plays it.
    ParticleEmitter& Make(const std::function<void(ParticleEmitter&)>& setup) {
        engine.scene().BeginBuild();
        auto& e = engine.scene().CreateObject("emit").AddComponent<ParticleEmitter>();
        setup(e);
        engine.scene().EndBuild();
        return e;
    }
    void Run(double seconds) {
        // Rounds to the nearest frame, since the division can land just under a whole number and a
        // plain cast would drop a frame: 0.5 s must give 25.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i)
            engine.Step(kFrame);
    }
    eng::Engine engine;
};

TEST_F(ParticleEmitterTest, RateAndLifetimeSetTheSteadyCount) {
    auto& e = Make([](ParticleEmitter& p) {
        p.rateOverTime = 50;
        p.startLifetime = {1.0f, 1.0f};
    });
    EXPECT_TRUE(e.isPlaying());
    // 25 frames at one birth each, and nothing is old enough to die yet.
    Run(0.5);
    EXPECT_EQ(e.particleCount(), 25);
    // Adding up frame times in floating point can shift a death by a frame, hence the margin of
    // one.
    Run(2.0);
    // Born one a frame, each lives 50 frames.
    EXPECT_NEAR(e.particleCount(), 50, 1);
}

TEST_F(ParticleEmitterTest, StopEndsBirthsAndTheLivingLiveOut) {
    auto& e = Make([](ParticleEmitter& p) {
        p.rateOverTime = 50;
        p.startLifetime = {1.0f, 1.0f};
    });
    Run(1.0);
    const int before = e.particleCount();
    e.Stop();
    EXPECT_FALSE(e.isPlaying());
    EXPECT_FALSE(e.isEmitting());
    // Half a second after the stop, particles from the first half of the run have passed their 1 s
    // lifetime while later ones remain. Another 0.6 s outlasts even the youngest.
    Run(0.5);
    EXPECT_GT(e.particleCount(), 0);
    EXPECT_LT(e.particleCount(), before);
    EXPECT_TRUE(e.IsAlive());
    Run(0.6);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.IsAlive());
}

TEST_F(ParticleEmitterTest, EmissionSwitchAndClear) {
    auto& e = Make([](ParticleEmitter& p) {
        p.emissionEnabled = false;  // the shower is off until the head is pressed
        p.rateOverTime = 50;
    });
    Run(0.5);
    EXPECT_EQ(e.particleCount(), 0);
    e.emissionEnabled = true;
    // Ten frames give ten births. The 25 that the half second with emission off would have
    // produced are not made up for.
    Run(0.2);
    EXPECT_EQ(e.particleCount(), 10);
    e.Clear();
    EXPECT_EQ(e.particleCount(), 0);
    // Clear removes the particles but leaves the emitter running, unlike Stop.
    EXPECT_TRUE(e.isEmitting());
    e.Emit(3);  // works whatever the emission says
    e.emissionEnabled = false;
    EXPECT_EQ(e.particleCount(), 3);
}

TEST_F(ParticleEmitterTest, ABurstFiresOnceForAOneShotEffect) {
    auto& e = Make([](ParticleEmitter& p) {
        p.playOnAwake = false;
        p.looping = false;
        p.duration = 1.0f;
        p.rateOverTime = 0;
        p.bursts = {{0.0f, 30}, {0.5f, 5}};
        p.startLifetime = {3.0f, 3.0f};
    });
    Run(0.2);
    EXPECT_EQ(e.particleCount(), 0);
    e.Play();
    // Play starts the burst clock, so the time run before it does not count. The burst at 0 gives
    // 30, and the one at 0.5 s adds 5 during the next run. Lifetimes of 3 s keep every particle
    // alive, so the counts add up births alone.
    Run(0.1);
    EXPECT_EQ(e.particleCount(), 30);
    Run(1.0);
    EXPECT_EQ(e.particleCount(), 35);
    EXPECT_FALSE(e.isPlaying());  // a one-shot ends after its duration
    // Restarted (stop, clear, play), it bursts again.
    e.Stop(true);
    e.Play();
    // Stop(true) took away the 35 still living. Had they stayed, the new burst would bring the
    // count to 65.
    Run(0.1);
    EXPECT_EQ(e.particleCount(), 30);
}

TEST_F(ParticleEmitterTest, LoopingBurstsRepeatEveryCycle) {
    auto& e = Make([](ParticleEmitter& p) {
        p.duration = 0.5f;
        p.rateOverTime = 0;
        p.bursts = {{0.1f, 4}};
        p.startLifetime = {10.0f, 10.0f};
    });
    // Three bursts of 4 make 12, and the 10 s lifetime keeps the early ones in the count. The run
    // ends clear of the third burst and of the fourth, due at 1.6 s.
    Run(1.2);  // bursts at 0.1, 0.6, 1.1
    EXPECT_EQ(e.particleCount(), 12);
}

TEST_F(ParticleEmitterTest, MaxParticlesCapsTheCount) {
    auto& e = Make([](ParticleEmitter& p) {
        p.maxParticles = 7;
        p.rateOverTime = 1000;
    });
    // At 1000 a second, 20 births are due in each frame, so the cap is already reached in the
    // first.
    Run(0.5);
    EXPECT_EQ(e.particleCount(), 7);
}

TEST_F(ParticleEmitterTest, SameSeedSameParticlesOtherSeedOthers) {
    auto setup = [](ParticleEmitter& p) {
        p.rateOverTime = 100;
        p.startSpeed = {1.0f, 4.0f};
        p.angle = 40;
        p.shape = eng::ParticleShape::Cone;
    };
    auto& a = Make(setup);
    auto& b = Make(setup);
    auto& c = Make(setup);
    // The seeds are set before any frame is stepped, so births during the run draw from them.
    a.SetRandomSeed(42);
    b.SetRandomSeed(42);
    c.SetRandomSeed(43);
    Run(0.5);
    // A fatal check, because the loop below indexes both lists by the count of the first.
    // Positions and velocities are compared exactly: the same seed and the same steps must repeat
    // to the last bit.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    ASSERT_GT(a.particleCount(), 0);
    for (int i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    }
    EXPECT_NE(a.particles()[0].velocity, c.particles()[0].velocity);
}

TEST_F(ParticleEmitterTest, ShapesAimWhereTheySay) {
    struct Case {
        eng::ParticleShape shape;
        float angle;
    };
    for (Case c : {Case{eng::ParticleShape::Cone, 30.0f}, Case{eng::ParticleShape::Sphere, 0},
                   Case{eng::ParticleShape::Box, 0}}) {
        auto& e = Make([&](ParticleEmitter& p) {
            p.playOnAwake = false;
            p.shape = c.shape;
            p.angle = c.angle;
            p.radius = 2.0f;
            p.boxSize = {1, 2, 3};
            p.startSpeed = {1, 1};
        });
        // No frame is stepped after this, so positions and velocities are those given at birth.
        // The start speed of 1 keeps each velocity non-zero, which normalize needs.
        e.Emit(200);
        bool anyBackwards = false;
        for (const eng::Particle& p : e.particles()) {
            const glm::vec3 dir = glm::normalize(p.velocity);
            if (c.shape == eng::ParticleShape::Cone) {
                // A direction within 30 degrees of +Z has a z part of at least cos 30, about
                // 0.866.
                EXPECT_GE(dir.z, std::cos(glm::radians(30.0f)) - 1e-4f);
            }
            if (c.shape == eng::ParticleShape::Sphere) {
                EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
                // Judged over the whole batch: one particle may well fly forwards, but a sphere
                // must send some of the 200 backwards.
                anyBackwards = anyBackwards || dir.z < 0;
            }
            if (c.shape == eng::ParticleShape::Box) {
                // The box is centred on the emitter, so a depth of 3 reaches 1.5 to either side.
                EXPECT_LE(std::fabs(p.position.z), 1.5f + 1e-4f);
                EXPECT_EQ(dir, glm::vec3(0, 0, 1));
            }
        }
        if (c.shape == eng::ParticleShape::Sphere) {
            EXPECT_TRUE(anyBackwards);
        }
    }
}

TEST_F(ParticleEmitterTest, GravityColourAndSizeChangeOverLife) {
    auto& e = Make([](ParticleEmitter& p) {
        p.playOnAwake = false;
        p.startSpeed = {0, 0};
        p.gravityModifier = 1.0f;
        p.startLifetime = {2.0f, 2.0f};
        p.colorOverLifetime = true;
        p.startColor = eng::Color::White();
        p.endColor = eng::Color(1, 1, 1, 0);
        p.endSizeMultiplier = 0.0f;
    });
    e.Emit(1);
    // One second is half of the 2 s lifetime, so alpha and size are both halfway from 1 to 0. One
    // frame is 0.01 of the life, which the 0.02 margins cover.
    Run(1.0);
    ASSERT_EQ(e.particleCount(), 1);
    const eng::Particle& p = e.particles()[0];
    EXPECT_LT(p.position.y, -4.0f);  // about half of 9.81 after a second
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.size, 0.5f, 0.02f);
}

TEST_F(ParticleEmitterTest, WorldSpaceParticlesStayWhenTheEmitterMoves) {
    auto setup = [](ParticleEmitter& p) {
        p.playOnAwake = false;
        p.startSpeed = {0, 0};
        p.shape = eng::ParticleShape::Box;
        // With no extent and no speed, a particle is born at the emitter's origin and stays there,
        // so any later offset comes from the emitter's move.
        p.boxSize = {0, 0, 0};
    };
    auto& world = Make(setup);
    world.simulationSpace = eng::SimulationSpace::World;
    auto& local = Make(setup);
    world.Emit(1);
    local.Emit(1);
    world.transform().localPosition = {5, 0, 0};
    local.transform().localPosition = {5, 0, 0};
    // The world-space particle keeps its birthplace, while the local one is carried through the
    // emitter's new transform to x = 5.
    EXPECT_EQ(world.WorldPosition(world.particles()[0]), glm::vec3(0, 0, 0));
    EXPECT_EQ(local.WorldPosition(local.particles()[0]), glm::vec3(5, 0, 0));
}

TEST_F(ParticleEmitterTest, PausedEmitterStandsStillAndTimeScaleSlowsIt) {
    auto& e = Make([](ParticleEmitter& p) {
        p.rateOverTime = 50;
        p.startLifetime = {10, 10};
    });
    Run(0.2);
    EXPECT_EQ(e.particleCount(), 10);
    e.Pause();
    Run(0.2);
    EXPECT_EQ(e.particleCount(), 10);
    e.Play();  // resumes
    engine.time().timeScale = 0.0;
    Run(0.2);
    EXPECT_EQ(e.particleCount(), 10);
    engine.time().timeScale = 1.0;
    // Of the 0.8 s stepped in the whole test, just the first and last 0.2 s count, giving 20. Time
    // spent paused or at zero scale is not caught up on.
    Run(0.2);
    EXPECT_EQ(e.particleCount(), 20);
}

}  // namespace
