#pragma once
// The loading screen of the start-up scene: loads the gameplay scene "Brimvale" in the background
// with its activation held back, shows the progress in a fill image, and lets the new scene
// replace the current one once the load is far enough. The bar shows progress / 0.9, so it fills
// as the load rises to 0.9; activation is allowed as soon as the bar reads 0.9, that is at a load
// progress of 0.81, and the platform then finishes the load and swaps the scenes.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

namespace platform::ui {
class Image;
}

namespace game {

class LoadingScreen : public platform::Component {
  public:
    static constexpr const char* kGameplayScene = "Brimvale";
    // Progress at which a held background load stops rising.
    static constexpr float kHeldProgress = 0.9f;
    // Bar fill at which the activation is allowed.
    static constexpr float kActivationFill = 0.9f;

    platform::Ref<platform::ui::Image> loadObject;

    // The running load, for whoever wants to watch it (tests, the summary).
    const std::shared_ptr<platform::AsyncOperation>& Operation() const { return operation_; }

    void OnStart() override;

  private:
    void SetFill(float amount);
    platform::Routine _LoadGame();

    std::shared_ptr<platform::AsyncOperation> operation_;
};

}  // namespace game
