#pragma once
// The HUD button that opens the shop: shows the shop panel and hides the start-up screen group
// (the shop's close button brings it back, see CartContainer).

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
