/*
 * Overwrites position and rotation each frame while the target exists, so changes made to them
 * elsewhere do not last.
 */
#include "gameplay/FollowObject.h"

#include "platform/core/SceneObject.h"

namespace game {

void FollowObject::OnUpdate() {
    if (!followObject) {
        return;
    }
    platform::Transform& t = GetTransform();
    t.SetPosition({0.0f, 0.0f, followObject->GetTransform().Position().z});
    t.SetRotation(platform::Quaternion(1, 0, 0, 0));
}

}  // namespace game
