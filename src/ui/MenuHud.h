#pragma once
// How the menu panels reach the scene's HUD: its touch feedback, its game state and its balance
// counter. The menus look the HUD up by type; a scene without one (the showroom, a test scene)
// still gets the same touch feedback (the "Touch" sound and a selection haptic) and the game
// state from the global registry, so a menu never fails for want of a HUD.

#include <memory>

#include "platform/core/Ref.h"

namespace platform {
class Engine;
}

namespace game {

class GameControler;
class MainMenuControler;

class MenuHud {
  public:
    MenuHud() = delete;

    // The scene's single HUD, or nullptr.
    static platform::Ref<MainMenuControler> Find(platform::Engine& engine);
    // The HUD's PlayTouchSound; without a HUD the same sound and haptic directly.
    static void TouchFeedback(const platform::Ref<MainMenuControler>& hud);
    // The HUD's game state, or the registry's when there is no HUD (or it has none yet).
    static std::shared_ptr<GameControler> GameState(const platform::Ref<MainMenuControler>& hud);
    // A menu opened: the run holds (the game state's Pause) while it is up.
    static void HoldRun(const platform::Ref<MainMenuControler>& hud);
    // The menu that held the run closed: during the run it goes on after the HUD's countdown
    // (ResumeCountdown); before the first tap, or in a scene without one, the pause ends now.
    static void ResumeRun(const platform::Ref<MainMenuControler>& hud);
    // The HUD's balance counter from `from` to `to`; nothing without a HUD.
    static void ShowBalance(const platform::Ref<MainMenuControler>& hud, int from, int to,
                            float waitTime);
};

}  // namespace game
