#pragma once
// A particle emitter simulated in scaled game time in OnUpdate, so headless runs keep the same
// state a window shows (a time scale of 0 freezes it). Particles leave from the object's
// position in random directions (a sphere) or within a cone around its +Z. Draws come from its
// own generator, seeded once from the engine's, so effects never shift the game's random
// sequence by more than that one draw. A ParticleSystemRenderer on the same object draws it.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/Particle.h"

namespace platform {

enum class ParticleShape { Sphere, Cone };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    // Seconds after the start of each cycle.
    float time = 0.0f;
    int count = 10;
};

class ParticleSystem : public Component {
  public:
    // Emission settings.
    Color startColor = colors::white;
    float startSize = 1.0f;
    float startSpeed = 5.0f;
    float startLifetime = 5.0f;
    // Particles per second while playing.
    float emissionRate = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Seconds per cycle; a looping system starts its bursts again each cycle.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    // Multiples of 9.81 units/s² pulling particles down.
    float gravityModifier = 0.0f;
    ParticleShape shape = ParticleShape::Sphere;
    // Half angle of the cone, degrees.
    float coneAngle = 25.0f;
    // Particles start within this distance of the object's origin.
    float shapeRadius = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Starts a cycle from its beginning and emits from now on; nothing when already playing.
    // With playOnAwake the system plays on its first frame (so a template's builder can still
    // change the settings after adding it).
    void Play();
    // Stops emitting; live particles age out as usual.
    void Stop();
    // Removes every live particle at once.
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current cycle.
    float CycleTime() const { return cycleTime_; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // One step of `seconds`: ages and moves particles, removes dead ones, then emits.
    void Simulate(float seconds);

  private:
    void EmitOne();
    // Rate emission and bursts over [from, to) of the current cycle.
    void EmitDue(float from, float to);
    Vector3 RandomDirection();

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
};

}  // namespace platform
