/*
 * Watches the obstacle or multiplier block on the same object and spawns one coloured effect when
 * it breaks. OnUpdate arms itself once the block has been seen whole, then polls Broken, and the
 * done flag limits it to a single burst.
 */
#include "gameplay/BreakBurst.h"

#include "gameplay/Multiplier.h"
#include "gameplay/Obstacle.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace game {

bool BreakBurst::Broken() const {
    // An Obstacle takes precedence, so a Multiplier beside it is not looked at, and a static
    // obstacle never counts as broken.
    if (const auto* obstacle = Owner().GetComponent<Obstacle>()) {
        return !obstacle->staticObstacle && obstacle->hitStrength <= 0;
    }
    if (const auto* block = Owner().GetComponent<Multiplier>()) {
        return block->hitCount >= 10;
    }
    return false;
}

void BreakBurst::OnUpdate() {
    if (done) {
        return;
    }
    // An obstacle reads its hits on its first frame; until it has some, zero means "not yet".
    if (!armed) {
        armed = !Broken();
        return;
    }
    if (!Broken() || !burst) {
        return;
    }
    // Set before the copy is made, so a failed Instantiate is not tried again on later frames.
    done = true;
    platform::Vector3 at = GetTransform().Position();
    platform::Color colour = platform::colors::white;
    if (body) {
        at = body->GetTransform().Position();
        colour = body->material()->color;
    }
    platform::SceneObject* copy =
        GetEngine().Instantiate(burst, at, platform::Quaternion(1, 0, 0, 0));
    if (!copy) {
        return;
    }
    // Scheduled before the particle lookup, so the copy is removed even when it has no particles
    // to colour.
    GetEngine().Destroy(copy, kBurstSeconds);
    if (copy->GetTransform().ChildCount() > 0) {
        if (auto* particles = copy->GetTransform()
                                  .GetChild(0)
                                  .Object()
                                  .GetComponent<platform::ParticleSystem>()) {
            particles->startColor = colour;
        }
    }
}

}  // namespace game
