#pragma once
// A small scene that shows the engine running: a few spinning objects.

namespace platform {
class SceneBuild;
}

namespace scenes {

void BuildDemoScene(platform::SceneBuild& build);

}  // namespace scenes
