#include "ui/SettingsContainer.h"

#include "feedback/Vibration.h"
#include "state/GameControler.h"
#include "state/StaticVariables.h"
#include "ui/MenuHud.h"

namespace game {

void SettingsContainer::OnStart() {
    menuControler = MenuHud::Find(GetEngine());
    settings = StaticVariables::settings;
    if (!settings) {
        // The sound player has not published its settings (a scene opened on its own). The
        // switches live in the store, so a fresh object shows and flips the same ones.
        settings = std::make_shared<Settings>();
    }
    if (platform::ui::Button* button = soundButton.Get()) {
        button->AddListener(*this, &SettingsContainer::SoundToggle);
    }
    if (platform::ui::Button* button = hapticButton.Get()) {
        button->AddListener(*this, &SettingsContainer::HapticToggle);
    }
    if (platform::ui::Button* button = closeButton.Get()) {
        button->AddListener(*this, &SettingsContainer::ClosePannel);
    }
    UpdateImage(soundButton.Get(), settings->SoundStatus());
    UpdateImage(hapticButton.Get(), settings->HapticStatus());
}

void SettingsContainer::SoundToggle() {
    settings->SetSoundStatus(!settings->SoundStatus());
    UpdateImage(soundButton.Get(), settings->SoundStatus());
    // The switch is already written: turning sound off makes no click, turning it on does.
    MenuHud::TouchFeedback(menuControler);
}

void SettingsContainer::HapticToggle() {
    if (settings->HapticStatus()) {
        settings->SetHapticStatus(false);
        Vibration::TapHapticOff();
    } else {
        settings->SetHapticStatus(true);
        Vibration::TapHapticOn();
    }
    UpdateImage(hapticButton.Get(), settings->HapticStatus());
    MenuHud::TouchFeedback(menuControler);
}

void SettingsContainer::ClosePannel() {
    Owner().SetActive(false);
    MenuHud::ResumeRun(menuControler);
    MenuHud::TouchFeedback(menuControler);
}

void SettingsContainer::UpdateImage(platform::ui::Button* obj, bool status) {
    if (!obj) {
        return;
    }
    platform::Transform& transform = obj->GetTransform();
    if (transform.ChildCount() > 1) {
        transform.GetChild(1).Object().SetActive(status);
    }
}

}  // namespace game
