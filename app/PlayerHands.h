#pragma once
// What stands between the bot's plan and the pointer for a human player model: the plan acted
// on is the one seen a reaction delay ago, strays by the aim noise, now and then stays on an old
// target (a lapse), and a firing tap is now and then held too long to count.
//
// Draws come from a generator of its own, seeded from the run's seed, so a model's run repeats
// exactly and the game's own random numbers are the same as in any other run.

#include <cstdint>
#include <deque>

#include "app/PlayerModel.h"
#include "platform/core/Random.h"

namespace scenes {

// Where to steer (world x) and whether to fire now.
struct BotPlan {
    float x = 0.0f;
    bool fire = false;
};

class PlayerHands {
  public:
    PlayerHands(const PlayerModel& model, std::uint32_t runSeed);

    // A new level attempt: forget what was seen, draw this attempt's reaction delay.
    void NewAttempt(float runnerX);
    // The plan to act on in this frame, given the one made from what is in view now.
    BotPlan Act(const BotPlan& seen);
    // Whether the firing tap about to be made is held too long and fires nothing.
    bool MissesTap();

    long ReactionFrames() const { return reactionFrames_; }

  private:
    float Gaussian();

    PlayerModel model_;
    platform::Random random_;
    std::deque<BotPlan> seen_;
    long reactionFrames_ = 0;
    BotPlan lastActed_;
    long lapseFramesLeft_ = 0;
    float aimOffset_ = 0.0f;
    float aimBase_ = 0.0f;
    long aimFramesLeft_ = 0;
};

}  // namespace scenes
