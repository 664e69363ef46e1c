#pragma once
// The start-screen overlay: two images whose fill amounts shrink together from one half towards
// nothing, keeping (1 - speed x frame time) of the remainder each frame; once at most 0.01 is left
// both read 0 and the overlay hides itself. A speed of 0 or less keeps it at one half.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform::ui {
class Image;
}

namespace game {

class StartGame : public platform::Component {
  public:
    static constexpr float kStartFill = 0.5f;
    static constexpr float kClosedFill = 0.01f;

    platform::Ref<platform::ui::Image> image01;
    platform::Ref<platform::ui::Image> image02;
    float speed = 5.0f;

    void OnStart() override;

  private:
    void SetFill(float amount);
    platform::Routine _StartScreen();
};

}  // namespace game
