#pragma once
// The settings panel's colour-blind switch, on its toggle button: a click flips the stored switch
// (Assists), shows the button's state image (child 1) while it is on, and puts the kind symbols
// on or off the balls and blocks already in the scene at once.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MainMenuControler;

class ColourBlindToggle : public platform::Component {
  public:
    void Toggle();

    void OnStart() override;

  private:
    void ShowState();

    platform::Ref<MainMenuControler> menuControler;
};

}  // namespace game
