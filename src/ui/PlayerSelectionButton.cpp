#include "ui/PlayerSelectionButton.h"

#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"
#include "state/GameControler.h"
#include "ui/MenuHud.h"

namespace game {

void PlayerSelectionButton::OnStart() {
    if (platform::SceneObject* container = playerSelectionContainer.Get()) {
        container->SetActive(false);
    }
    gpc = GetEngine().FindObjectOfType<GamePlayControler>();
    btn = GetComponent<platform::ui::Button>();
    if (platform::ui::Button* button = btn.Get()) {
        button->AddListener(*this, &PlayerSelectionButton::ShowSelectionContainer);
    }
}

void PlayerSelectionButton::ShowSelectionContainer() {
    if (platform::SceneObject* container = playerSelectionContainer.Get()) {
        container->SetActive(true);
    }
    MenuHud::HoldRun(MenuHud::Find(GetEngine()));
}

}  // namespace game
