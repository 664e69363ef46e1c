/*
 * Runs the scene load as a coroutine that polls the operation once per frame, copies its progress
 * to the bar and releases the activation when the bar is far enough.
 */
#include "ui/LoadingScreen.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace game {

void LoadingScreen::OnStart() {
    StartRoutine(_LoadGame());
}

void LoadingScreen::SetFill(float amount) {
    if (loadObject) {
        loadObject->SetFillAmount(amount);
    }
}

platform::Routine LoadingScreen::_LoadGame() {
    operation_ = GetEngine().Scenes().LoadSceneAsync(kGameplayScene);
    SetFill(0.0f);
    if (!operation_) {
        // The scene manager has already said why; the screen stays as it is.
        co_return;
    }
    operation_->allowSceneActivation = false;
    while (true) {
        // Tested before the division, so a finished load shows its own progress value instead of
        // one scaled past 1.
        if (operation_->isDone) {
            SetFill(operation_->progress);
            co_return;
        }
        const float fill = operation_->progress / kHeldProgress;
        SetFill(fill);
        // The loop goes on after this, setting the flag again each frame until the load reports
        // isDone.
        if (fill >= kActivationFill) {
            operation_->allowSceneActivation = true;
        }
        co_await platform::NextFrame{};
    }
}

}  // namespace game
