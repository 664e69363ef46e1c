#pragma once
// The steering stick gives way to a panel that owns the screen (a result panel, the settings,
// the shop, the look selection): when one comes up while a finger steers, the stick lets go,
// so its pad is not left drawn under the panel. The panels take every press while they are up;
// once they are gone the next press on the track steers again.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Joystick;
}

namespace game {

class SteeringUnderPanels : public platform::Component {
  public:
    // The scene's stick when left empty.
    platform::Ref<platform::ui::Joystick> stick;
    std::vector<platform::Ref<platform::SceneObject>> panels;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
