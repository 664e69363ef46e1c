#include "scenes/HudLayers.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "scenes/HudScene.h"
#include "scenes/MenuPanels.h"
#include "ui/CartContainer.h"
#include "ui/MainMenuControler.h"
#include "ui/PlayerSelectionControler.h"
#include "ui/ResumeCountdown.h"
#include "ui/SettingsButton.h"
#include "ui/SettingsContainer.h"
#include "ui/SettingsShortcut.h"
#include "ui/StartGame.h"
#include "ui/SteeringUnderPanels.h"

namespace scenes {

namespace {

platform::SceneObject* OwnerOf(const platform::Component* component) {
    return component ? &component->Owner() : nullptr;
}

}  // namespace

void StackHudLayers(const HudParts& hud, const MenuParts& menus) {
    platform::SceneObject* selection = OwnerOf(menus.selection.panel);
    platform::SceneObject* settings = OwnerOf(menus.settings.panel);
    platform::SceneObject* shop = OwnerOf(menus.shop.panel);
    platform::SceneObject* gameOver = hud.menu ? hud.menu->gameOverPannel.Get() : nullptr;
    platform::SceneObject* complete = hud.menu ? hud.menu->levelCompletePannel.Get() : nullptr;
    platform::SceneObject* curtain = OwnerOf(hud.startOverlay);
    platform::SceneObject* notice = hud.resume ? hud.resume->tapToContinue.Get() : nullptr;

    // "Tap to continue" covers the HUD's buttons and the menus' but not their panels.
    const std::vector<platform::SceneObject*> bottomToTop = {
        notice, selection, settings, shop, menus.fireOptions.panel, gameOver, complete, curtain};
    for (platform::SceneObject* layer : bottomToTop) {
        if (layer) {
            layer->GetTransform().SetAsLastSibling();
        }
    }

    // The opening curtain is left out: a finger that went down as it opened steers on.
    if (hud.menu) {
        auto* steering = hud.menu->Owner().AddComponent<game::SteeringUnderPanels>();
        for (platform::SceneObject* panel :
             {notice, selection, settings, shop, menus.fireOptions.panel, gameOver, complete}) {
            if (panel) {
                steering->panels.emplace_back(panel);
            }
        }
    }

    platform::SceneObject* gear = OwnerOf(menus.settings.button);
    auto* shortcut = gear ? gear->GetComponent<game::SettingsShortcut>() : nullptr;
    if (shortcut) {
        for (platform::SceneObject* blocker :
             {selection, shop, menus.fireOptions.panel, gameOver, complete}) {
            if (blocker) {
                shortcut->blockers.emplace_back(blocker);
            }
        }
    }
}

}  // namespace scenes
