#pragma once
// A joystick-driven runner stand-in: it runs forward along its own axis at `speed` per second
// (smoothed frame time) and, while the primary pointer is held, eases its world x towards
// joystick * speed + the x where the previous drag ended, within [minXPos, maxXPos].

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
namespace ui {
class Joystick;
}
}  // namespace platform

namespace game {

class FollowObject1 : public platform::Component {
  public:
    // Forward speed, sideways gain and sideways smoothing rate at once.
    float speed = 10.0f;
    platform::Ref<platform::ui::Joystick> joystick;
    float minXPos = -7.5f;
    float maxXPos = 7.5f;

    bool Dragging() const { return buttonPressed; }
    float X() const { return x; }

    void OnUpdate() override;

  private:
    bool buttonPressed = false;
    float x = 0.0f;
    float initXPos = 0.0f;
};

}  // namespace game
