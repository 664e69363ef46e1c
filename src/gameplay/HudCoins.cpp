/*
 * FindHud does the search; WriteHudCoinCount only resolves the reference it is handed, so repeated
 * writes need no new search.
 */
#include "gameplay/HudCoins.h"

#include "platform/core/Engine.h"
#include "ui/MainMenuControler.h"

namespace game {

platform::Ref<MainMenuControler> FindHud(platform::Engine& engine) {
    return engine.FindObjectOfType<MainMenuControler>();
}

void WriteHudCoinCount(const platform::Ref<MainMenuControler>& hud, int coins) {
    if (MainMenuControler* target = hud.Get()) {
        target->coinCount = coins;
    }
}

}  // namespace game
