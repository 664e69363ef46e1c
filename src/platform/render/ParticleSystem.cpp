/*
 * Advances particles and emits new ones, with Simulate as the step that OnUpdate drives. It moves
 * and removes particles first, then walks the elapsed time through the cycle, and EmitDue turns
 * each stretch into new particles. cycleTime_ and emissionDebt_ carry the remainder from one step
 * to the next.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::OnCreate() {
    random_.Reseed(GetRandom().NextBits());
}

void ParticleSystem::OnStart() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnUpdate() {
    Simulate(GetTime().deltaTime);
}

void ParticleSystem::Play() {
    if (playing_) {
        return;
    }
    playing_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(seconds > 0.0f)) {
        return;
    }
    const Vector3 gravity(0, -kGravity * gravityModifier, 0);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Emission comes after the movement above, so new particles keep age 0 and their starting
    // place until the next step.
    if (!playing_) {
        return;
    }
    // The lower limit keeps a zero duration from making the loop below run forever.
    const float cycle = std::max(duration, 1e-3f);
    float from = cycleTime_;
    float remaining = seconds;
    while (playing_ && remaining > 0.0f) {
        float to = from + remaining;
        if (to < cycle) {
            EmitDue(from, to);
            cycleTime_ = to;
            break;
        }
        // A step may cross the cycle's end. With a cycle of 5, a start at 4.9 and a step of 0.3,
        // this covers [4.9, 5) and the next pass [0, 0.2).
        EmitDue(from, cycle);
        remaining = to - cycle;
        from = 0.0f;
        cycleTime_ = 0.0f;
        if (!looping) {
            playing_ = false;
            cycleTime_ = cycle;
        }
    }
}

void ParticleSystem::EmitDue(float from, float to) {
    emissionDebt_ += std::max(emissionRate, 0.0f) * (to - from);
    int fromRate = static_cast<int>(std::floor(emissionDebt_));
    // The fraction is kept for later: at 10 per second, steps of 0.016 add 0.16 each, so the
    // seventh reaches 1.12, emits one and leaves 0.12.
    emissionDebt_ -= static_cast<float>(fromRate);
    Emit(fromRate);
    for (const ParticleBurst& burst : bursts) {
        // The half-open range fires a burst on a boundary once; one timed at or past the cycle's
        // end does not fire.
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    Vector3 direction = RandomDirection();
    Vector3 offset = shapeRadius > 0.0f ? random_.InsideUnitSphere() * shapeRadius : Vector3(0);
    Particle p;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = startLifetime;
    if (simulationSpace == SimulationSpace::World) {
        const Transform& t = GetTransform();
        // Placed once at birth, so moving the object later does not drag the particle along.
        p.position = t.Position() + t.Rotation() * offset;
        p.velocity = t.Rotation() * direction * startSpeed;
    } else {
        p.position = offset;
        p.velocity = direction * startSpeed;
    }
    particles_.push_back(p);
}

Vector3 ParticleSystem::RandomDirection() {
    if (shape == ParticleShape::Cone) {
        // Uniform over the spherical cap around +Z.
        float cosMax = std::cos(math::Clamp(coneAngle, 0.0f, 180.0f) * math::kDeg2Rad);
        // Equal steps in z cover equal areas of a sphere, so a uniform z does not crowd directions
        // around the axis.
        float z = random_.Range(cosMax, 1.0f);
        float angle = random_.Range(0.0f, 2.0f * math::kPi);
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return {r * std::cos(angle), r * std::sin(angle), z};
    }
    // Uniform over the sphere.
    float z = random_.Range(-1.0f, 1.0f);
    float angle = random_.Range(0.0f, 2.0f * math::kPi);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace platform
