#pragma once
// The colours balls are drawn in, per kind, for the ball style the player chose in the shop.
// The scene holds at most one; without it balls take the plain kind colours of Ball.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class BallPalette : public platform::Component {
  public:
    // Kinds 0 and 1, then the colour of every other kind.
    platform::Color kinds[3] = {platform::colors::red, platform::colors::green,
                                platform::colors::blue};

    platform::Color ColorFor(int ballType) const {
        return kinds[ballType == 0 ? 0 : (ballType == 1 ? 1 : 2)];
    }
};

}  // namespace game
