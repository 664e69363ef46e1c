#pragma once
// The settings panel: a sound toggle, a vibration toggle and a close button. Each toggle's
// child at index 1 is its state image, shown while the switch is on. The switches are the
// persisted ones of Settings; the vibration toggle also switches the haptics service on or off
// (the stored switch is handed to the service only here, never at start-up). Closing the panel
// resumes the game that SettingsButton paused.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "state/Settings.h"

namespace game {

class MainMenuControler;

class SettingsContainer : public platform::Component {
  public:
    platform::Ref<MainMenuControler> menuControler;
    platform::Ref<platform::ui::Button> soundButton;
    platform::Ref<platform::ui::Button> hapticButton;
    platform::Ref<platform::ui::Button> closeButton;

    void SoundToggle();
    void HapticToggle();
    void ClosePannel();
    // Shows child 1 of `obj` (its state image) when `status` is true, hides it otherwise.
    void UpdateImage(platform::ui::Button* obj, bool status);

    void OnStart() override;

  private:
    std::shared_ptr<Settings> settings;
};

}  // namespace game
