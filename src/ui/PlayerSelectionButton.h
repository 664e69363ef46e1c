#pragma once
// The button that opens the look selection panel (PlayerSelectionControler), which it hides on
// its first frame. The run is held while the panel is up; the panel leaves for the showroom, and
// the level that follows starts unpaused.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

class GamePlayControler;

class PlayerSelectionButton : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> playerSelectionContainer;
    platform::Ref<GamePlayControler> gpc;

    void ShowSelectionContainer();

    void OnStart() override;

  private:
    std::string playerDataString = "PlayerGender";
    std::string enimyDatString = "EnimyGender";
    platform::Ref<platform::ui::Button> btn;
};

}  // namespace game
