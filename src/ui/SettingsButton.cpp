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
    MenuHud::HoldRun(menuControler);
    MenuHud::TouchFeedback(MenuHud::Find(GetEngine()));
}

}  // namespace game
