#pragma once
// Escape on a keyboard does what the gear and the close button do: opens the settings panel,
// or closes it when it is open. While another panel that owns the screen is up (a result panel,
// the shop, the look selection) it does nothing: only that panel's own buttons act.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class SettingsButton;
class SettingsContainer;

class SettingsShortcut : public platform::Component {
  public:
    platform::Ref<SettingsButton> opener;
    platform::Ref<SettingsContainer> panel;
    // Panels over which Escape does nothing while they are shown.
    std::vector<platform::Ref<platform::SceneObject>> blockers;

    void OnUpdate() override;
};

}  // namespace game
