#pragma once

namespace platform {

// The pose family a character is drawn in for an animator state; the game names its states as
// it likes and gives each one of these. Custom draws the standing pose.
enum class MotionKind { Idle, Run, Shoot, Hit, Win, Custom };

}  // namespace platform
