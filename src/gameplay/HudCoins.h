#pragma once
// The runner's only link to the HUD: finding it and handing it the run's coin count. A scene
// without a HUD (component tests, a bare gameplay scene) just has nobody to tell.

#include "platform/core/Ref.h"

namespace platform {
class Engine;
}

namespace game {

class MainMenuControler;

platform::Ref<MainMenuControler> FindHud(platform::Engine& engine);
// Writes `coins` into the HUD's coinCount; nothing when there is no HUD.
void WriteHudCoinCount(const platform::Ref<MainMenuControler>& hud, int coins);

}  // namespace game
