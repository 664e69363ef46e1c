/*
 * Writes the engine's shared clock directly, so each update also pulls a time scale set by other
 * code back towards 1.
 */
#include "gameplay/SlowMotion.h"

#include "platform/core/Engine.h"

namespace game {

void SlowMotion::DoSlowDown() {
    platform::Time& time = GetEngine().GetTime();
    time.timeScale = slowdownFactor;
    time.fixedDeltaTime = time.timeScale * kBaseFixedStep;
}

void SlowMotion::OnUpdate() {
    platform::Time& time = GetEngine().GetTime();
    // Unscaled time keeps the recovery steady while the game is slowed: at 0.5 per real second,
    // 0.05 reaches 1 in 1.9 s.
    time.timeScale += (1.0f / slowdownLength) * time.unscaledDeltaTime;
    time.timeScale = platform::math::Clamp01(time.timeScale);
}

void SlowMotion::OnDestroy() {
    platform::Time& time = GetEngine().GetTime();
    time.timeScale = 1.0f;
    time.fixedDeltaTime = kBaseFixedStep;
}

}  // namespace game
