#include "gameplay/HudCoins.h"

#include "platform/core/Engine.h"
#if __has_include("ui/MainMenuControler.h")
#include "ui/MainMenuControler.h"
#define JR_HAS_HUD 1
#endif

namespace game {

platform::Ref<MainMenuControler> FindHud(platform::Engine& engine) {
#ifdef JR_HAS_HUD
    return engine.FindObjectOfType<MainMenuControler>();
#else
    (void)engine;
    return {};
#endif
}

void WriteHudCoinCount(const platform::Ref<MainMenuControler>& hud, int coins) {
#ifdef JR_HAS_HUD
    if (MainMenuControler* target = hud.Get()) {
        target->coinCount = coins;
    }
#else
    (void)hud;
    (void)coins;
#endif
}

}  // namespace game
