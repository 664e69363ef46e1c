
/*
 * Eases the field of view towards a target set by the juggling ring's centre x, and moves this
 * object along Z with the runner. OnStart takes the camera's initial field of view as the lower
 * limit.
 */
#include "gameplay/CameraControler.h"

#include <cmath>

#include "gameplay/JuggleObjects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace game {

void CameraControler::OnStart() {
    if (platform::Camera* camera = mc.Get()) {
        minFov = camera->fieldOfView;
    }
    maxFov = minFov + 40.0f;
}

void CameraControler::OnUpdate() {
    JuggleObjects* ring = jo.Get();
    const float spreadX = ring ? ring->GetCenterPosition().x : 0.0f;
    // With minFov 60 and the ring's centre at x 5 the target is 65; a centre left of zero still
    // gives 60, and 100 is the most.
    fov = platform::math::Clamp(minFov + spreadX, minFov, maxFov);
    if (platform::Camera* camera = mc.Get()) {
        if (std::fabs(camera->fieldOfView - fov) > 0.01f) {
            camera->fieldOfView =
                platform::math::Lerp(camera->fieldOfView, fov, speed * GetTime().deltaTime);
        }
    }
    if (platform::SceneObject* runner = playerObject.Get()) {
        GetTransform().SetPosition({0.0f, 0.0f, runner->GetTransform().Position().z});
    }
}

}  // namespace game
