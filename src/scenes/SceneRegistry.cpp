#include "scenes/SceneRegistry.h"

#include "platform/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/HudScene.h"
#include "scenes/Splatter2DScene.h"
#include "scenes/StartupScene.h"

namespace scenes {

void RegisterGameScenes(platform::SceneManager& scenes) {
    scenes.Register("Demo", BuildDemoScene);
    // Gameplay: the loading screen and the result button load "Brimvale", the skip button
    // "MainGamePlay"; both are the same level scene.
    scenes.Register("Brimvale", BuildGameplayScene);
    scenes.Register("MainGamePlay", BuildGameplayScene);

    // The 2D splatter playground, apart from the runner.
    scenes.Register("Splatter2D", BuildSplatter2DScene);

    // Process start: sound player, services and the loading screen; and the HUD that every
    // gameplay scene gets in its slot.
    scenes.Register(kStartupSceneName, BuildStartupScene);
    SetGameplayHudBuilder([](platform::SceneBuild&, platform::SceneObject& hud) { BuildHud(hud); });
}

}  // namespace scenes
