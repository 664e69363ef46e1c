#pragma once
// Named skill levels for the autoplay bot. A model says how far a player's hands lag behind and
// stray from what the bot would do: a reaction delay (the bot acts on what it saw that long
// ago), aim noise (where it steers strays from the lane it chose), lapses (it keeps an old
// target for a while) and missed taps (a tap held too long to count as one). The "perfect"
// model has none of these and is the bot as it always played.

#include <string>
#include <vector>

namespace scenes {

struct PlayerModel {
    std::string name;
    // Reaction delay, drawn afresh for every level attempt within [min, max].
    float reactionMinSeconds = 0.0f;
    float reactionMaxSeconds = 0.0f;
    // Standard deviation, in world units, of the offset added to the lane it steers to; a new
    // offset is drawn when the target moves or after aimHoldSeconds.
    float aimNoise = 0.0f;
    float aimHoldSeconds = 0.6f;
    // How often a lapse starts (per second of play) and how long it lasts.
    float lapsesPerSecond = 0.0f;
    float lapseMinSeconds = 0.0f;
    float lapseMaxSeconds = 0.0f;
    // Chance that a firing tap is held too long and fires nothing.
    float missedTapChance = 0.0f;

    bool Perfect() const {
        return reactionMaxSeconds <= 0.0f && aimNoise <= 0.0f && lapsesPerSecond <= 0.0f &&
               missedTapChance <= 0.0f;
    }
};

// The models by name, the plain bot ("perfect") first.
const std::vector<PlayerModel>& PlayerModels();

// The model of that name, or null.
const PlayerModel* FindPlayerModel(const std::string& name);

// "perfect, skilled, casual, novice": for messages and --help.
std::string PlayerModelNames();

}  // namespace scenes
