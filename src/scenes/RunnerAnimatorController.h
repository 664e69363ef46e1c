#pragma once
// The runner character's animation controller: idle, run, shoot (one throw, then back),
// hit (falls back under root motion) and win, with the 28 boolean parameters the character's
// animation wrapper sets by name.

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace scenes {

namespace runner_states {
inline const std::string kIdle = "Idle";
inline const std::string kRun = "Run";
inline const std::string kShoot = "Shoot";
inline const std::string kHit = "Hit";
inline const std::string kWin = "Win";
}  // namespace runner_states

// Every parameter name the controller declares, in the wrapper's order.
const std::vector<std::string>& RunnerParameterNames();

std::shared_ptr<const platform::AnimatorController> MakeRunnerAnimatorController();
// The same controller with `shootStateHook` attached to the shoot state (the hook that clears
// "Shoot" once the throw has played).
std::shared_ptr<const platform::AnimatorController> MakeRunnerAnimatorController(
    std::shared_ptr<platform::StateBehaviour> shootStateHook);

}  // namespace scenes
