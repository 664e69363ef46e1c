#pragma once
// A haptics backend that keeps the requests that passed the switch, for tests.

#include <vector>

#include "platform/services/SwitchedHaptics.h"

namespace platform {

class RecordingHaptics : public SwitchedHaptics {
  public:
    const std::vector<HapticRequest>& Delivered() const { return delivered_; }
    void Clear() { delivered_.clear(); }

  protected:
    void Deliver(const HapticRequest& request) override { delivered_.push_back(request); }

  private:
    std::vector<HapticRequest> delivered_;
};

}  // namespace platform
