#pragma once
// The shop panel: a close button and two tabs, one for runner skins (objectContainer) and one
// for ball styles (ballContainer). Closing hides the panel and, before the run has begun, brings
// back the start-up screen group that opening it hid; a tab shows its own content and hides the
// other's. Every button gives the menus' touch feedback.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

class GamePlayControler;
class MainMenuControler;

class CartContainer : public platform::Component {
  public:
    platform::Ref<GamePlayControler> curGame;
    platform::Ref<MainMenuControler> menuControler;
    platform::Ref<platform::ui::Button> closeButton;
    platform::Ref<platform::ui::Button> objectTabButton;
    platform::Ref<platform::ui::Button> ballTabButton;
    platform::Ref<platform::SceneObject> startupContainer;
    platform::Ref<platform::SceneObject> objectContainer;
    platform::Ref<platform::SceneObject> ballContainer;

    void ClosePannel();
    void ObjectTab();
    void BallTab();
    // Sets the alpha of the image's colour, keeping red, green and blue.
    void ChangeAlpha(platform::ui::Image* img, float alpha);

    void OnStart() override;

  private:
    void ShowTab(bool objects);
};

}  // namespace game
