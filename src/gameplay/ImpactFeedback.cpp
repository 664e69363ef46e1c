#include "gameplay/ImpactFeedback.h"

#include <cmath>
#include <limits>

#include "gameplay/GamePlayControler.h"
#include "gameplay/Obstacle.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "state/GameControler.h"

namespace game {

namespace {

// Distance from a point to an obstacle's collider box (its own axes ignored: blocks stand
// square to the track).
float DistanceTo(const Obstacle& obstacle, const platform::Vector3& point) {
    platform::Vector3 centre = obstacle.GetTransform().Position();
    platform::Vector3 half{0.5f, 0.5f, 0.5f};
    if (const auto* box = obstacle.Owner().GetComponent<platform::BoxCollider>()) {
        centre += box->center;
        half = box->size * 0.5f;
    }
    const platform::Vector3 gap = glm::max(glm::abs(point - centre) - half, platform::Vector3(0));
    return glm::length(gap);
}

}  // namespace

void ImpactFeedback::OnStart() {
    runner = GetEngine().FindObjectOfType<PlayerControler>();
}

void ImpactFeedback::OnUpdate() {
    if (!reacted) {
        if (runner && runner->destroyed) {
            React();
        }
        return;
    }
    if (!crashed) {
        return;  // a win at the closing wall: nothing to feel, the camera stays put
    }
    age += GetTime().unscaledDeltaTime;
    if (stopping) {
        if (age >= kHitStopSeconds) {
            EndHitStop();
        } else {
            GetEngine().GetTime().timeScale = kHitStopScale;
        }
    }
    Shake();
    Flash();
}

void ImpactFeedback::OnDestroy() {
    EndHitStop();
}

void ImpactFeedback::React() {
    reacted = true;
    age = 0.0f;
    const auto* bootstrap = GetEngine().FindObjectOfType<GamePlayControler>();
    const bool lost = bootstrap && bootstrap->gameControler && bootstrap->gameControler->GameOver();
    if (!lost) {
        return;  // touching the closing wall after the finish is a win, not a crash
    }
    crashed = true;
    savedTimeScale = GetEngine().GetTime().timeScale;
    GetEngine().GetTime().timeScale = kHitStopScale;
    stopping = true;
    if (shaken) {
        shakenBase = shaken->GetTransform().LocalPosition();
    }
    const platform::Vector3 at = runner->GetTransform().Position() + platform::Vector3(0, 1, 0);
    float best = std::numeric_limits<float>::max();
    for (Obstacle* each : GetEngine().FindObjectsOfType<Obstacle>()) {
        const float distance = DistanceTo(*each, at);
        if (distance < best) {
            best = distance;
            culprit = each;
        }
    }
    if (culprit && culprit->mr) {
        culpritColor = culprit->mr->material()->color;
    }
}

void ImpactFeedback::EndHitStop() {
    if (stopping) {
        stopping = false;
        GetEngine().GetTime().timeScale = savedTimeScale;
    }
}

void ImpactFeedback::Shake() {
    if (!shaken || age > kShakeSeconds + 0.1f) {
        return;
    }
    const float left = std::max(0.0f, 1.0f - age / kShakeSeconds);
    const float strength = kShakeAmplitude * left * left;
    // Two incommensurate wobbles: irregular enough to read as a jolt, and repeatable.
    const platform::Vector3 offset{strength * std::sin(age * 61.0f),
                                   strength * std::sin(age * 47.0f + 1.3f), 0.0f};
    shaken->GetTransform().SetLocalPosition(shakenBase + offset);
}

void ImpactFeedback::Flash() {
    if (!culprit || !culprit->mr) {
        return;
    }
    // Four bright blinks, then a slow glow for as long as the scene lasts: the block still
    // stands out behind the failure panel.
    float bright = 0.0f;
    if (age < kFlashSeconds) {
        bright = std::fmod(age, 0.4f) < 0.2f ? 1.0f : 0.0f;
    } else {
        const float turn = (age - kFlashSeconds) / kGlowPeriodSeconds;
        bright = kGlowStrength * (0.5f - 0.5f * std::cos(turn * 6.2831853f));
    }
    culprit->mr->material()->color = platform::math::Lerp(culpritColor, kFlashColor, bright);
}

}  // namespace game
