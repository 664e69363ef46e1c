/*
 * Runs a routine that shrinks two fill images frame by frame, then deactivates its own object.
 */
#include "ui/StartGame.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace game {

void StartGame::OnStart() {
    StartRoutine(_StartScreen());
}

void StartGame::SetFill(float amount) {
    for (const auto* image : {&image01, &image02}) {
        if (*image) {
            (*image)->SetFillAmount(amount);
        }
    }
}

platform::Routine StartGame::_StartScreen() {
    float x = kStartFill;
    while (x > kClosedFill) {
        SetFill(x);
        // At speed 5 a 0.02 s frame takes 0.5 to 0.45; the clamp keeps a long frame from
        // overshooting zero.
        const float t = std::clamp(speed * GetTime().deltaTime, 0.0f, 1.0f);
        x = x + (0.0f - x) * t;
        co_await platform::NextFrame{};
    }
    SetFill(0.0f);
    Owner().SetActive(false);
}

}  // namespace game
