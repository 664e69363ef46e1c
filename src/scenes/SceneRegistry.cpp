#include "scenes/SceneRegistry.h"

#include "platform/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/StartupScene.h"

namespace scenes {

void RegisterGameScenes(platform::SceneManager& scenes) {
    scenes.Register("Demo", BuildDemoScene);

    // Process start: sound player, services and the loading screen.
    scenes.Register(kStartupSceneName, BuildStartupScene);
}

}  // namespace scenes
