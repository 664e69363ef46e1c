#include "scenes/SceneRegistry.h"

#include "platform/core/SceneManager.h"
#include "scenes/DemoScene.h"

namespace scenes {

void RegisterGameScenes(platform::SceneManager& scenes) {
    scenes.Register("Demo", BuildDemoScene);
}

}  // namespace scenes
