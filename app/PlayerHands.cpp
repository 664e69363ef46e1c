#include "app/PlayerHands.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {
// The bot runs at the fixed headless frame time (and at it in a window when it plays).
constexpr float kFramesPerSecond = 60.0f;
// A target that moves further than this is a new one: aim at it afresh.
constexpr float kNewTargetDistance = 0.75f;
constexpr float kLaneLimit = 7.0f;

long Frames(float seconds) {
    return std::lround(seconds * kFramesPerSecond);
}

// Spreads the run's seed so nearby seeds give unrelated draws, and keeps them apart from the
// engine's generator seeded with the seed itself.
std::uint32_t HandsSeed(std::uint32_t runSeed) {
    std::uint32_t x = runSeed ^ 0x6a09e667u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
}  // namespace

PlayerHands::PlayerHands(const PlayerModel& model, std::uint32_t runSeed)
    : model_(model), random_(HandsSeed(runSeed)) {}

void PlayerHands::NewAttempt(float runnerX) {
    seen_.clear();
    reactionFrames_ = Frames(random_.Range(model_.reactionMinSeconds, model_.reactionMaxSeconds));
    lastActed_ = {runnerX, false};
    lapseFramesLeft_ = 0;
    aimOffset_ = 0.0f;
    aimBase_ = runnerX;
    aimFramesLeft_ = 0;
}

BotPlan PlayerHands::Act(const BotPlan& seen) {
    seen_.push_back(seen);
    while (static_cast<long>(seen_.size()) > reactionFrames_ + 1) {
        seen_.pop_front();
    }
    // Until a reaction delay has passed, the hands keep doing what they did.
    if (static_cast<long>(seen_.size()) <= reactionFrames_) {
        return {lastActed_.x, false};
    }
    BotPlan acted = seen_.front();
    if (lapseFramesLeft_ > 0) {
        --lapseFramesLeft_;
        return {lastActed_.x, false};
    }
    if (model_.lapsesPerSecond > 0.0f &&
        random_.Value() < model_.lapsesPerSecond / kFramesPerSecond) {
        lapseFramesLeft_ = Frames(random_.Range(model_.lapseMinSeconds, model_.lapseMaxSeconds));
        return {lastActed_.x, false};
    }
    if (model_.aimNoise > 0.0f) {
        if (aimFramesLeft_ <= 0 || std::fabs(acted.x - aimBase_) > kNewTargetDistance) {
            aimOffset_ = model_.aimNoise * Gaussian();
            aimFramesLeft_ = Frames(model_.aimHoldSeconds);
        }
        --aimFramesLeft_;
        aimBase_ = acted.x;
        acted.x = std::clamp(acted.x + aimOffset_, -kLaneLimit, kLaneLimit);
    }
    lastActed_ = acted;
    return acted;
}

bool PlayerHands::MissesTap() {
    return model_.missedTapChance > 0.0f && random_.Value() < model_.missedTapChance;
}

float PlayerHands::Gaussian() {
    // Box-Muller; the first draw is kept off 0 for the logarithm.
    const float u = std::max(random_.Value(), 1e-7f);
    const float v = random_.Value();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * 3.14159265f * v);
}

}  // namespace scenes
