/*
 * Builds the state machine that chooses the runner's motion from boolean parameters. Parameters
 * are declared first, then the states, then the transitions, which refer to both by name. Idle and
 * run switch on "Run", either can enter the throw on "Shoot", and the throw goes back to one of
 * them when its time is up. The finished controller is handed out as const, so its holders can
 * share it but not edit it.
 */
#include "scenes/RunnerAnimatorController.h"

#include <utility>

namespace scenes {

using platform::AnimatorController;
using platform::AnimatorState;
using platform::AnimatorTransition;
using platform::MotionKind;

namespace {

// One throw takes this long; the shoot state then returns to running.
constexpr float kThrowSeconds = 0.4f;
// The fall after touching an obstacle: backwards (the runner faces +Z) for this long.
constexpr float kFallSeconds = 1.0f;
// At 3 units a second for the one-second fall, root motion carries the runner 3 units back.
constexpr float kFallBackSpeed = 3.0f;

}  // namespace

// The strings are lookup keys, so they must stay letter for letter what the wrapper sets. Only
// "Run", "Shoot", "Hit" and "Win" appear in the transitions below; the others are declared without
// affecting the state.
const std::vector<std::string>& RunnerParameterNames() {
    static const std::vector<std::string> names = {
        "WalkFarward", "WalkBack", "WalkLeft",   "WalkRight", "Run",       "Climb",      "ClimbUp",
        "Jump",        "Shoot",    "ShootFront", "ShootBack", "ShootLeft", "ShootRight", "Hit",
        "JumpFlip",    "Push",     "Swing",      "Ready",     "Pull",      "Win",        "BackFall",
        "Mirror",      "Victory",  "Defeat",     "Gossip",    "Caught",    "Slide",      "Dance"};
    return names;
}

std::shared_ptr<const AnimatorController> MakeRunnerAnimatorController() {
    return MakeRunnerAnimatorController(nullptr);
}

std::shared_ptr<const AnimatorController> MakeRunnerAnimatorController(
    std::shared_ptr<platform::StateBehaviour> shootStateHook) {
    namespace s = runner_states;
    auto controller = std::make_shared<AnimatorController>("Runner");
    for (const std::string& name : RunnerParameterNames()) {
        controller->AddParameter(name);
    }

    controller->AddState({.name = s::kIdle, .motion = MotionKind::Idle, .duration = 2.0f});
    controller->AddState({.name = s::kRun, .motion = MotionKind::Run, .duration = 0.7f});
    AnimatorState shoot{
        .name = s::kShoot, .motion = MotionKind::Shoot, .duration = kThrowSeconds, .loop = false};
    // A null hook leaves the state without behaviours. Something else must then clear "Shoot":
    // while it stays true, both idle and run lead straight back into another throw.
    if (shootStateHook) {
        shoot.behaviours.push_back(std::move(shootStateHook));
    }
    controller->AddState(std::move(shoot));
    controller->AddState({.name = s::kHit,
                          .motion = MotionKind::Hit,
                          .duration = kFallSeconds,
                          .loop = false,
                          .rootVelocity = {0, 0, -kFallBackSpeed}});
    controller->AddState({.name = s::kWin, .motion = MotionKind::Win, .duration = 1.5f});
    controller->SetDefaultState(s::kIdle);

    // Touching an obstacle overrides everything; winning overrides all but that.
    controller->AddTransition({.to = s::kHit, .conditions = {{"Hit", true}}});
    // Neither this transition nor the one above names a source state or an exit time, so they can
    // cut a throw short.
    controller->AddTransition({.to = s::kWin, .conditions = {{"Win", true}}});

    controller->AddTransition({.from = s::kIdle, .to = s::kShoot, .conditions = {{"Shoot", true}}});
    controller->AddTransition({.from = s::kIdle, .to = s::kRun, .conditions = {{"Run", true}}});
    controller->AddTransition({.from = s::kRun, .to = s::kShoot, .conditions = {{"Shoot", true}}});
    controller->AddTransition({.from = s::kRun, .to = s::kIdle, .conditions = {{"Run", false}}});

    // After one throw, back to whatever the legs were doing.
    controller->AddTransition({.from = s::kShoot,
                               .to = s::kRun,
                               .conditions = {{"Run", true}},
                               .hasExitTime = true,
                               .exitTime = 1.0f});
    // The two ways out test opposite values of "Run", so exactly one applies when the throw ends.
    // Exit time 1.0 means the whole motion, 0.4 seconds here.
    controller->AddTransition({.from = s::kShoot,
                               .to = s::kIdle,
                               .conditions = {{"Run", false}},
                               .hasExitTime = true,
                               .exitTime = 1.0f});
    return controller;
}

}  // namespace scenes
