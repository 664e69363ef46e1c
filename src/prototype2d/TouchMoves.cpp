#include "prototype2d/TouchMoves.h"

#include "platform/ui/Button.h"

namespace game {

namespace {

bool Held(const platform::Ref<platform::ui::Button>& button) {
    const platform::ui::Button* b = button.Get();
    return b && b->IsPressed();
}

}  // namespace

float TouchMoves::Horizontal() const {
    return (Held(right) ? 1.0f : 0.0f) - (Held(left) ? 1.0f : 0.0f);
}

bool TouchMoves::JumpHeld() const {
    return Held(jump);
}

}  // namespace game
