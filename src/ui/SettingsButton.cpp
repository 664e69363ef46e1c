/*
 * Hides the settings panel at scene start, then on each press shows it, pauses the game when its
 * state can be reached, and gives touch feedback.
 */
#include "ui/SettingsButton.h"

#include "state/GameControler.h"
#include "ui/MenuHud.h"

namespace game {

void SettingsButton::OnStart() {
    menuControler = MenuHud::Find(GetEngine());
    if (platform::SceneObject* pannel = settingsPannel.Get()) {
        pannel->SetActive(false);
    }
    objButton = GetComponent<platform::ui::Button>();
    if (platform::ui::Button* button = objButton.Get()) {
        button->AddListener(*this, &SettingsButton::OpenPannel);
    }
}

void SettingsButton::OpenPannel() {
    if (platform::SceneObject* pannel = settingsPannel.Get()) {
        pannel->SetActive(true);
    }
    // Without a game state the panel still opens; there is just nothing to pause.
    if (std::shared_ptr<GameControler> state = MenuHud::GameState(menuControler)) {
        state->SetPause(true);
    }
    MenuHud::TouchFeedback(MenuHud::Find(GetEngine()));
}

}  // namespace game
