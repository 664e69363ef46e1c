#pragma once
// The gameplay scene ("Brimvale", "MainGamePlay"): the bootstrap with its level designer and
// the stages (read once at start, see StageSet), the runner with its ring, the camera anchor, the
// on-screen joystick, an event system and the "HUD" object that the HUD's builder fills.

#include <functional>

namespace platform {
class SceneBuild;
class SceneObject;
}  // namespace platform

namespace scenes {

struct ShopCatalogue;
struct StageSet;

// The runner and the balls wear the looks the player chose from `catalogue`.
void BuildGameplayScene(platform::SceneBuild& build, const StageSet& stages,
                        const ShopCatalogue& catalogue);

// Fills the scene's empty "HUD" object; set once at start-up by the code that owns the HUD.
using GameplayHudBuilder = std::function<void(platform::SceneBuild&, platform::SceneObject& hud)>;
void SetGameplayHudBuilder(GameplayHudBuilder builder);

}  // namespace scenes
