#pragma once
// Where the pointer is in the 2D playground, as the main camera sees it. Kept apart so that the
// components need not include the camera next to the 2D physics queries.

#include "platform/core/Math.h"

namespace platform {
class Engine;
struct Ray;
}  // namespace platform

namespace game {

// The pointer's screen position converted by the main camera (at the camera's own plane, screen
// z 0). False, leaving `world` alone, when the scene has no camera.
bool PointerWorldPoint(platform::Engine& engine, platform::Vector3& world);

// Whether the pointer is on a control of the screen (a button of the scene's UI), as of this
// frame's UI events: a press there is the control's, not a tap on the playground.
bool PointerOnControls(platform::Engine& engine);

// The main camera's ray through the pointer's screen position. False when there is no camera.
bool PointerRay(platform::Engine& engine, platform::Ray& ray);

}  // namespace game
