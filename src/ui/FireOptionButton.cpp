#include "ui/FireOptionButton.h"

#include "state/PlayerData.h"
#include "state/StaticVariables.h"

namespace game {

void FireOptionButton::OnStart() {
    btn01 = GetComponent<platform::ui::Button>();
    platform::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        platform::Transform& marker = transform.GetChild(i);
        marker.Object().SetActive(marker.GetSiblingIndex() == optionIndex);
    }
    if (platform::ui::Button* button = btn01.Get()) {
        button->AddListener(*this, &FireOptionButton::ButtonClick);
    }
}

void FireOptionButton::ButtonClick() {
    if (!StaticVariables::playerData) {
        // A scene without a bootstrap has not filled the registry; the tuning values are
        // store-backed, so a fresh record writes the same key.
        StaticVariables::playerData = std::make_shared<PlayerData>();
    }
    StaticVariables::playerData->SetFireIndex(optionIndex);
    if (platform::SceneObject* pannel = fireOptionPannel.Get()) {
        pannel->SetActive(false);
    }
}

}  // namespace game
