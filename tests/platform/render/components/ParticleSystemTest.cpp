/*
 * Checks how a particle system emits, ages, moves and removes particles as the engine is stepped
 * in fixed frames of a sixtieth of a second. The fixture sets the emission rate to zero, so a test
 * sees just the particles it asks for through a rate, a burst or Emit. Expected counts and
 * distances come from frames times frame length, compared with the lifetime. Playing and being
 * alive are separate states: a stopped system stays alive until its last particle is gone.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60;

class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystemTest() {
        SceneObject& object = engine.CreateObject("sparkle");
        // Away from the origin, so that local and world positions differ in the tests that check
        // them.
        object.GetTransform().SetPosition({3, 0, 0});
        particles = object.AddComponent<ParticleSystem>();
        particles->startSpeed = 2.0f;
        particles->startLifetime = 0.5f;
        particles->emissionRate = 0.0f;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(kFrame);
        }
    }

    Engine engine;
    ParticleSystem* particles = nullptr;
};

TEST_F(ParticleSystemTest, PlaysOnItsFirstFrameAndEmitsAtItsRate) {
    particles->emissionRate = 20.0f;
    // Longer than the whole run, so no particle is removed and the count equals the number
    // emitted.
    particles->startLifetime = 10.0f;
    // Adding the component does not start it; the first step does, which leaves time to change its
    // settings.
    EXPECT_FALSE(particles->isPlaying());

    Run(1);
    EXPECT_TRUE(particles->isPlaying());
    // 33 frames = 0.55 s at 20 per second: 11 particles (never a fractional one).
    Run(32);
    EXPECT_EQ(particles->ParticleCount(), 11);
}

TEST_F(ParticleSystemTest, ParticlesAgeMoveAndAreRemovedAtTheEndOfTheirLife) {
    particles->playOnAwake = false;
    particles->startColor = colors::green;
    particles->Emit(3);
    ASSERT_EQ(particles->ParticleCount(), 3);

    Run(15);  // 0.25 s
    ASSERT_EQ(particles->ParticleCount(), 3);
    for (const Particle& p : particles->Particles()) {
        EXPECT_NEAR(p.age, 0.25f, 1e-4f);
        // 0.25 s at speed 2 is 0.5 units. A world position would include the object's offset of 3.
        EXPECT_NEAR(glm::length(p.position), 0.5f, 1e-3f);  // speed 2, local space
        EXPECT_EQ(p.color, colors::green);
    }

    // 31 frames in all are about 0.517 s. Stopping at 30 would land right on the 0.5 s lifetime,
    // where rounding could decide the result.
    Run(16);  // past 0.5 s
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesAgeingMotionAndEmission) {
    particles->emissionRate = 30.0f;
    Run(10);
    // A copy, so the frozen state can be compared with the list after more steps.
    const std::vector<Particle> before = particles->Particles();
    ASSERT_FALSE(before.empty());

    engine.GetTime().timeScale = 0.0f;
    Run(120);

    ASSERT_EQ(particles->ParticleCount(), static_cast<int>(before.size()));
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(particles->Particles()[i].age, before[i].age);
        EXPECT_EQ(particles->Particles()[i].position, before[i].position);
    }

    engine.GetTime().timeScale = 1.0f;
    // 60 frames are 1 s, twice the lifetime, so the particles that were frozen are gone and the
    // front one is newer.
    Run(60);
    EXPECT_NE(particles->Particles().front().age, before.front().age);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndAOneShotSystemStops) {
    struct Case {
        const char* name;
        bool looping;
        int expectedAfterTwoCycles;
    };
    const Case cases[] = {{"one shot", false, 5}, {"looping", true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        auto* burst = local.CreateObject("splash").AddComponent<ParticleSystem>();
        burst->emissionRate = 0.0f;
        // Outlives the run, so bursts add up: 5 after the first cycle, and 10 once a looping
        // system starts its second.
        burst->startLifetime = 100.0f;
        burst->duration = 0.5f;
        burst->looping = c.looping;
        burst->bursts = {{0.0f, 5}};

        local.Step(kFrame);
        EXPECT_EQ(burst->ParticleCount(), 5);
        // With the step above this makes 46 frames, about 0.77 s. The second 0.5 s cycle has begun
        // and a third has not.
        for (int i = 0; i < 45; ++i) {  // to 0.77 s: into the second cycle
            local.Step(kFrame);
        }
        EXPECT_EQ(burst->ParticleCount(), c.expectedAfterTwoCycles);
        EXPECT_EQ(burst->isPlaying(), c.looping);
        // True for the one-shot case too: it no longer plays, but its five particles still live.
        EXPECT_TRUE(burst->IsAlive());
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLiveParticlesFinishTheirLife) {
    particles->emissionRate = 60.0f;
    Run(10);
    const int alive = particles->ParticleCount();
    ASSERT_GT(alive, 0);

    particles->Stop();
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_TRUE(particles->IsAlive());
    Run(1);
    EXPECT_LE(particles->ParticleCount(), alive);
    // 41 frames after the stop are about 0.68 s, so even a particle emitted just before it has
    // passed its 0.5 s.
    Run(40);
    EXPECT_EQ(particles->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticles) {
    particles->maxParticles = 4;
    particles->playOnAwake = false;
    particles->Emit(10);
    EXPECT_EQ(particles->ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStartAtTheObjectAndStayWhenItMoves) {
    particles->simulationSpace = SimulationSpace::World;
    particles->startSpeed = 0.0f;
    particles->playOnAwake = false;
    particles->Emit(1);
    // Moved after the emission but before the first step, so the start position must have been
    // fixed in Emit. With speed 0 nothing else can shift the particle.
    particles->GetTransform().SetPosition({10, 0, 0});
    Run(1);
    EXPECT_EQ(particles->Particles().front().position, Vector3(3, 0, 0));
}

TEST(ParticleSystemDeterminismTest, SameEngineSeedGivesTheSameParticles) {
    auto run = [](std::uint32_t seed) {
        Engine engine{EngineConfig{.seed = seed}};
        auto* p = engine.CreateObject("fx").AddComponent<ParticleSystem>();
        p->shape = ParticleShape::Cone;
        for (int i = 0; i < 30; ++i) {
            engine.Step(kFrame);
        }
        // The lambda returns by value, so the particles are copied out before its local engine is
        // destroyed.
        return p->Particles();
    };
    std::vector<Particle> a = run(7);
    std::vector<Particle> b = run(7);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, without a tolerance, because equal seeds must repeat the same
        // calculation.
        EXPECT_EQ(a[i].velocity, b[i].velocity);
        // Cone around +Z, 25 degrees: every direction leans forward.
        EXPECT_GT(a[i].velocity.z, 0.0f);
    }
    EXPECT_NE(run(8).front().velocity, a.front().velocity);
}

}  // namespace
}  // namespace platform
