/*
 * Fades an object out while it grows from nothing, then destroys it. OnStart takes the material
 * and its colour and zeroes the scale before it starts Fade, which advances one step per frame.
 */
#include "gameplay/HitAnim.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void HitAnim::OnStart() {
    if (auto* renderer = GetComponent<platform::MeshRenderer>()) {
        material = renderer->material();
        col = material->color;
    }
    GetTransform().SetLocalScale({0, 0, 0});
    StartRoutine(Fade());
}

platform::Routine HitAnim::Fade() {
    float i = 1.0f;
    while (true) {
        if (i <= 0.0f) {
            platform::Transform* parent = GetTransform().Parent();
            // The parent is destroyed when there is one, so it should hold nothing that must
            // outlast the effect.
            GetEngine().Destroy(parent ? &parent->Object() : &Owner());
            co_return;
        }
        col.a = i;
        if (material) {
            material->color = col;
        }
        const float step = speed * GetTime().deltaTime;
        i -= step;
        const platform::Vector3 scale = GetTransform().LocalScale();
        // Closes a share of the remaining gap to full size: with a step of 0.1 the scale goes 0,
        // 0.1, 0.19. The clamp keeps a long frame from overshooting 1.
        GetTransform().SetLocalScale(scale + (platform::Vector3(1, 1, 1) - scale) *
                                                 platform::math::Clamp01(step));
        co_await platform::NextFrame{};
    }
}

}  // namespace game
