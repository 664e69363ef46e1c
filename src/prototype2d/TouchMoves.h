#pragma once
// The playground's keys on the screen, for a phone: buttons that, while a finger holds them, run
// the character left or right, and one that makes it jump when pressed. The character reads them
// beside the "Horizontal" axis and the space key.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Button;
}

namespace game {

class TouchMoves : public platform::Component {
  public:
    platform::Ref<platform::ui::Button> left;
    platform::Ref<platform::ui::Button> right;
    platform::Ref<platform::ui::Button> jump;

    // -1 while only the left button is held, 1 while only the right one is, 0 otherwise.
    float Horizontal() const;
    bool JumpHeld() const;
};

}  // namespace game
