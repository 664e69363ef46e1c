#pragma once
// Keeps its object on the track's centre line at ground level, level and unturned, at the
// world Z of `followObject`.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

namespace game {

class FollowObject : public platform::Component {
  public:
    // The object whose progress along Z is copied (held weakly: nothing moves once it is gone).
    platform::Ref<platform::SceneObject> followObject;

    void OnUpdate() override;
};

}  // namespace game
