#pragma once
// The autoplay bot: an input source that plays the game through the pointer only, as a
// player's finger would.

#include <memory>

namespace platform {
class Engine;
class InputSource;
}  // namespace platform

namespace scenes {

std::shared_ptr<platform::InputSource> MakeAutoplay(platform::Engine& engine);

}  // namespace scenes
