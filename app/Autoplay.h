#pragma once
// The autoplay bot: an input source that plays the game through the pointer only, as a
// player's finger would, either as well as it can or with a player model's human limits.

#include <memory>

namespace platform {
class Engine;
class InputSource;
}  // namespace platform

namespace scenes {

struct PlayerModel;

// With no model (or the "perfect" one) the bot plays as well as it can.
std::shared_ptr<platform::InputSource> MakeAutoplay(platform::Engine& engine,
                                                    const PlayerModel* model = nullptr);

}  // namespace scenes
