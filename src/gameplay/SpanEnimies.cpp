/*
 * Fills the group in one pass: old children out, new copies in, then the label and the material
 * from what is actually there.
 */
#include "gameplay/SpanEnimies.h"

#include <string>

#include "gameplay/Obstacle.h"
#include "platform/core/Engine.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace game {

void SpanEnimies::OnStart() {
    SpawnOnce();
}

void SpanEnimies::SpawnOnce() {
    if (spawned) {
        return;
    }
    // Set before any work, so a second call, from OnStart or from outside, cannot clear and
    // respawn the group.
    spawned = true;
    platform::Engine& engine = GetEngine();
    platform::Transform& group = GetTransform();
    // The loop ends only because each child leaves the group at once; deferred removal would keep
    // the count above zero.
    while (group.ChildCount() > 0) {
        engine.DestroyImmediate(&group.GetChild(0).Object());
    }
    for (int i = 0; i < enimyCount; ++i) {
        const platform::Vector2 p = GetRandom().InsideUnitCircle();
        platform::SceneObject* enemy = engine.Instantiate(enimyObject, &group);
        if (!enemy) {
            break;
        }
        // A sample of (0.5, -1) becomes local (1.5, 0, -3).
        enemy->GetTransform().SetLocalPosition({kSpreadRadius * p.x, 0.0f, kSpreadRadius * p.y});
    }
    if (tm) {
        tm->text = std::to_string(group.ChildCount());
    }
    const platform::MaterialPtr look = o ? o->mat : nullptr;
    if (!look) {
        return;
    }
    for (int i = 0; i < group.ChildCount(); ++i) {
        platform::Transform& enemy = group.GetChild(i);
        // The body is expected as the second child of the enemy's first child; copies built
        // otherwise keep their own material.
        if (enemy.ChildCount() < 1 || enemy.GetChild(0).ChildCount() < 2) {
            continue;
        }
        platform::SceneObject& body = enemy.GetChild(0).GetChild(1).Object();
        if (auto* renderer = body.GetComponent<platform::SkinnedMeshRenderer>()) {
            renderer->SetSharedMaterial(look);
        }
    }
}

}  // namespace game
