#pragma once
// A slow-motion episode on the global time scale: DoSlowDown drops it to slowdownFactor (and
// the fixed physics step with it, so physics stays smooth); every frame it climbs back by 1 per
// slowdownLength seconds of real time, never above 1. The fixed step is left where the last
// slow-down put it while the scene lasts. When the component goes (its scene ends) it puts
// both back to normal, so the next level does not start slowed or stepping physics at 1 ms.

#include "platform/core/Component.h"

namespace game {

class SlowMotion : public platform::Component {
  public:
    static constexpr float kBaseFixedStep = 0.02f;

    void DoSlowDown();

    void OnUpdate() override;
    void OnDestroy() override;

  private:
    float slowdownFactor = 0.05f;
    float slowdownLength = 2.0f;
};

}  // namespace game
