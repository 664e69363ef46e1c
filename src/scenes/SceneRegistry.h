#pragma once
// Registers every scene of the game with the scene manager, by name.

#include <memory>

namespace platform {
class SceneManager;
}

namespace scenes {

// The scene the process opens in when no --scene is given.
inline constexpr const char* kStartupScene = "Startup";

struct ShopCatalogue;
struct StageSet;

// The level scenes place their stages from `stages`, and the shop, the level and the showroom
// dress the runner and the balls from `catalogue`; both are read once for the process.
void RegisterGameScenes(platform::SceneManager& scenes, std::shared_ptr<const StageSet> stages,
                        std::shared_ptr<const ShopCatalogue> catalogue);
// The same with the shipped stages and catalogue, read here (for tests and benchmarks); the
// shipped catalogue is ours, so one that cannot be read is a bug.
void RegisterGameScenes(platform::SceneManager& scenes);

}  // namespace scenes
