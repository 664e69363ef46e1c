#pragma once
// A line across the track that starts a slow-motion episode (the SlowMotion on the same
// object) when the runner walks through its trigger. It acts once: a runner standing in the
// line, or shot balls crossing it, do not slow time again.

#include "platform/core/Component.h"

namespace game {

class SlowMotionGate : public platform::Component {
  public:
    void OnTriggerEnter(platform::Collider& other) override;

    bool Crossed() const { return crossed; }

  private:
    bool crossed = false;
};

}  // namespace game
