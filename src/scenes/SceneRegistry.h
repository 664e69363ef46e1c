#pragma once
// Registers every scene of the game with the scene manager, by name.

#include <memory>

namespace platform {
class SceneManager;
}

namespace scenes {

// The scene the process opens in when no --scene is given.
inline constexpr const char* kStartupScene = "Startup";

struct StageSet;

// The level scenes place their stages from `stages`, read once for the process.
void RegisterGameScenes(platform::SceneManager& scenes, std::shared_ptr<const StageSet> stages);
// The same with the shipped stages, read here (for tests and benchmarks).
void RegisterGameScenes(platform::SceneManager& scenes);

}  // namespace scenes
