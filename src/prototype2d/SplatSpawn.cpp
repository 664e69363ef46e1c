/*
 * Copies a splat template into the scene through the engine, with the identity rotation written w
 * first.
 */
#include "prototype2d/SplatSpawn.h"

#include "platform/core/Engine.h"

namespace game {

platform::SceneObject* SpawnSplat(platform::Engine& engine, const platform::TemplatePtr& splatter,
                                  const platform::Vector3& position) {
    return engine.Instantiate(splatter, position, platform::Quaternion(1, 0, 0, 0));
}

}  // namespace game
