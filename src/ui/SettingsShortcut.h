#pragma once
// Escape on a keyboard does what the gear and the close button do: opens the settings panel,
// or closes it when it is open.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class SettingsButton;
class SettingsContainer;

class SettingsShortcut : public platform::Component {
  public:
    platform::Ref<SettingsButton> opener;
    platform::Ref<SettingsContainer> panel;

    void OnUpdate() override;
};

}  // namespace game
