#include "ui/CartButton.h"

#include "state/GameControler.h"
#include "ui/GameEvents.h"
#include "ui/MenuHud.h"

namespace game {

void CartButton::OnStart() {
    objButton = GetComponent<platform::ui::Button>();
    if (platform::SceneObject* pannel = cartObjectPannel.Get()) {
        pannel->SetActive(false);
    }
    if (platform::ui::Button* button = objButton.Get()) {
        button->AddListener(*this, &CartButton::OpenCartPannel);
    }
}

void CartButton::OpenCartPannel() {
    if (platform::SceneObject* pannel = cartObjectPannel.Get()) {
        pannel->SetActive(true);
    }
    if (platform::SceneObject* startup = startupContainer.Get()) {
        startup->SetActive(false);
    }
    const platform::Ref<MainMenuControler> hud = MenuHud::Find(GetEngine());
    MenuHud::HoldRun(hud);
    if (std::shared_ptr<GameControler> state = MenuHud::GameState(hud)) {
        platform::EventFields fields = platform::EventFields::object();
        fields["balance"] = state->CoinCount();
        LogGameEvent(GetEngine(), kShopOpenedEvent, static_cast<float>(state->CoinCount()),
                     state->CurrentLevel(), fields);
    }
    MenuHud::TouchFeedback(hud);
}

}  // namespace game
