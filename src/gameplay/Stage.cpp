
/*
 * Works once, at start; later changes of scale do not reach the material.
 */
#include "gameplay/Stage.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void Stage::OnStart() {
    mr = Owner().GetComponentInChildren<platform::MeshRenderer>();
    platform::MeshRenderer* renderer = mr.Get();
    if (!renderer || !renderer->sharedMaterial()) {
        return;
    }
    // A z scale of 100 with divider 20 gives 5, seen by everything that shares this material.
    renderer->sharedMaterial()->SetFloat("_Tiling", GetTransform().LocalScale().z / divider);
}

}  // namespace game
