#include "scenes/SceneRegistry.h"

#include "platform/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/Splatter2DScene.h"

namespace scenes {

void RegisterGameScenes(platform::SceneManager& scenes) {
    scenes.Register("Demo", BuildDemoScene);

    // The 2D splatter playground, apart from the runner.
    scenes.Register("Splatter2D", BuildSplatter2DScene);
}

}  // namespace scenes
