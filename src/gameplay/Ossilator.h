#pragma once
// Swings its object sideways: local x = clamp(magnitude * sin(game time * frequency),
// minXOffset, maxXOffset), keeping local y and z. With randomFrequency the frequency is drawn
// once in [-frequency, frequency]; its sign sets the direction of the swing.

#include "platform/core/Component.h"

namespace game {

class Ossilator : public platform::Component {
  public:
    // Radians per second.
    float frequency = 1.0f;
    float magnitude = 2.0f;
    float minXOffset = -5.0f;
    float maxXOffset = 5.0f;
    bool randomFrequency = false;

    // The local x of the swing at game time `time`.
    float OffsetAt(float time) const;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
