#pragma once
// The gameplay scene's own templates: the ring ball that circles the runner and the shot ball
// it fires. (Track balls, effects and track pieces come from TrackPieces.h.)

#include "platform/core/Template.h"

namespace scenes {

// Physics body on the root (kinematic while in the ring), a coloured sphere on child 0.
platform::TemplatePtr RingBallTemplate();
// Tag "BallObject", a kinematic body with a solid collider, a Ball, its sphere as `mr` on
// child 0 and a trail on child 1.
platform::TemplatePtr ShotBallTemplate();

}  // namespace scenes
