#pragma once
// The gameplay scene ("Brimvale", "MainGamePlay"): the bootstrap with its level designer and
// the five stages, the runner with its ring, the camera anchor, the on-screen joystick, an event
// system and the "HUD" object that the HUD's builder fills.

#include <functional>

namespace platform {
class SceneBuild;
class SceneObject;
}  // namespace platform

namespace scenes {

void BuildGameplayScene(platform::SceneBuild& build);

// Fills the scene's empty "HUD" object; set once at start-up by the code that owns the HUD.
using GameplayHudBuilder = std::function<void(platform::SceneBuild&, platform::SceneObject& hud)>;
void SetGameplayHudBuilder(GameplayHudBuilder builder);

}  // namespace scenes
