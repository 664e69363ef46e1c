#pragma once
// A stage rule the reader enforces beyond ranges: a runner that follows a row of balls down its
// lane must have room to steer away from what stands at the row's end. Any row may be of the
// ring's kind when the runner reaches it (a ball of another kind drops the ring and the next
// ball sets the kind anew), so every row is held to it.

#include <string>

#include "content/StageFile.h"

namespace scenes {

// How far before a block or an enemy group in its lane a row's last ball must lie: 0.8 s at the
// runner's top speed, about what a casual player needs to see the hazard and drag aside.
inline constexpr float kRowClearance = 8.0f;

// False, with `problem` naming the row and the hazard ("ballRows[6] ends 2.0 units before
// obstacles[4] in its lane; ..."), when a row ends closer than kRowClearance before a hazard in
// its lane or runs into one.
[[nodiscard]] bool CheckRowsLeaveRoom(const StageData& stage, std::string& problem);

}  // namespace scenes
