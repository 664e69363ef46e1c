#pragma once
// A toy hop: the space key (0.5 s) or Jump() (0.1 s) sends the object, when it is not already
// hopping, in an arc to a random whole-unit spot of the world X-Y plane at Z 0 (each coordinate
// in -2..2). The arc height is absolute: it rises from 0 to distance * heightVsDistanceFactor
// at half time. Hops of at least minDistForFlip also turn one full circle about the horizontal
// axis across the hop. It ends unturned, exactly at the destination.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}

namespace game {

class JumpAndFlip : public platform::Component {
  public:
    static constexpr float kKeyJumpDuration = 0.5f;
    static constexpr float kEventJumpDuration = 0.1f;

    // `tf` is not used; the component's own object jumps.
    void Jump(platform::Transform* tf);
    // A hop to `destination` over `duration` seconds, when idle (the random spot is drawn by
    // the callers above).
    void JumpTo(const platform::Vector3& destination, float duration);
    // A random destination: twice a point of the unit disc, rounded half to even, at Z 0.
    platform::Vector3 RandomDestination();

    bool Jumping() const { return jumping; }

    void OnUpdate() override;

  private:
    platform::Routine Hop(platform::Vector3 destination, float duration);

    float heightVsDistanceFactor = 1.0f;
    float minDistForFlip = 1.0f;
    bool jumping = false;
};

}  // namespace game
