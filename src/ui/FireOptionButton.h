#pragma once
// One button of the fire option panel. Its object has one marker child per option and shows
// only the one at optionIndex. Choosing it stores the option as the player's FireIndex and
// closes the panel.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

class FireOptionButton : public platform::Component {
  public:
    int optionIndex = 0;
    int totalOptions = 8;
    platform::Ref<platform::ui::Button> btn01;
    platform::Ref<platform::SceneObject> fireOptionPannel;

    void ButtonClick();

    void OnStart() override;
};

}  // namespace game
