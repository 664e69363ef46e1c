#pragma once
// Every splat of the playground is a fresh copy of a splat template at a point, unrotated.

#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace game {

// The copy in the scene root, or nullptr when there is no template (logged by the engine).
platform::SceneObject* SpawnSplat(platform::Engine& engine, const platform::TemplatePtr& splatter,
                                  const platform::Vector3& position);

}  // namespace game
