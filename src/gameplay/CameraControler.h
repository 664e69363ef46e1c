#pragma once
// The camera anchor: follows the runner along the track on the centre line at height 0, and
// widens the camera's field of view with the juggling ring so the whole wheel stays in view.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace game {

class JuggleObjects;

class CameraControler : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> playerObject;  // the runner
    platform::Ref<platform::Camera> mc;
    platform::Ref<JuggleObjects> jo;
    float speed = 10.0f;
    float minFov = 0.0f;
    float maxFov = 0.0f;
    float fov = 0.0f;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
