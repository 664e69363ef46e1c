#pragma once
// The global haptics switch shared by every backend: on at construction; while off, requests are
// dropped (never deferred). Backends implement Deliver for the requests that pass.

#include "platform/services/HapticRequest.h"

namespace platform {

class SwitchedHaptics : public Haptics {
  public:
    void Haptic(HapticKind kind) final;
    void Vibrate() final;
    void SetHapticsActive(bool active) final { active_ = active; }
    bool HapticsActive() const final { return active_; }

  protected:
    virtual void Deliver(const HapticRequest& request) = 0;

  private:
    bool active_ = true;
};

}  // namespace platform
