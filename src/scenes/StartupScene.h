#pragma once
// The start-up scene "Startup", where the process opens: the process-wide objects (sound player,
// services' initialiser) and the loading screen, which loads "Brimvale" in the background with a
// progress bar and lets it replace this scene.

namespace platform {
class SceneBuild;
}

namespace scenes {

inline constexpr const char* kStartupSceneName = "Startup";

void BuildStartupScene(platform::SceneBuild& build);

}  // namespace scenes
