#include "scenes/SceneRegistry.h"

#include "platform/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/GameplayScene.h"

namespace scenes {

void RegisterGameScenes(platform::SceneManager& scenes) {
    scenes.Register("Demo", BuildDemoScene);
    // Gameplay: the loading screen and the result button load "Brimvale", the skip button
    // "MainGamePlay"; both are the same level scene.
    scenes.Register("Brimvale", BuildGameplayScene);
    scenes.Register("MainGamePlay", BuildGameplayScene);
}

}  // namespace scenes
