#pragma once
// Registers every scene of the game with the scene manager, by name.

namespace platform {
class SceneManager;
}

namespace scenes {

// The scene the process opens in when no --scene is given.
inline constexpr const char* kStartupScene = "Startup";

void RegisterGameScenes(platform::SceneManager& scenes);

}  // namespace scenes
