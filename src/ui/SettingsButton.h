#pragma once
// The HUD button that opens the settings panel. Opening the panel pauses the game; the panel's
// close button resumes it (SettingsContainer).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

class MainMenuControler;

class SettingsButton : public platform::Component {
  public:
    platform::Ref<platform::ui::Button> objButton;
    platform::Ref<platform::SceneObject> settingsPannel;
    platform::Ref<MainMenuControler> menuControler;

    void OpenPannel();

    void OnStart() override;
};

}  // namespace game
