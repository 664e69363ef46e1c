#pragma once
// The HUD button that opens the shop: shows the shop panel, hides the start-up screen group (the
// shop's close button brings it back, see CartContainer) and holds the run while the shop is
// open, as the settings do, so the runner does not run on blind behind it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

class CartButton : public platform::Component {
  public:
    platform::Ref<platform::ui::Button> objButton;
    platform::Ref<platform::SceneObject> cartObjectPannel;
    platform::Ref<platform::SceneObject> startupContainer;

    void OpenCartPannel();

    void OnStart() override;
};

}  // namespace game
