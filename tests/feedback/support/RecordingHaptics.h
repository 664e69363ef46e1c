#pragma once
// Recording haptics service for tests. It keeps the service's contract (on at start, requests
// dropped while off) and logs every call in order, delivered requests separately.

#include <string>
#include <vector>

#include "platform/services/Haptics.h"

namespace game::testing {

inline std::string KindLabel(platform::HapticKind kind) {
    switch (kind) {
        case platform::HapticKind::Selection:
            return "Selection";
        case platform::HapticKind::Success:
            return "Success";
        case platform::HapticKind::Failure:
            return "Failure";
        case platform::HapticKind::LightImpact:
            return "LightImpact";
        case platform::HapticKind::MediumImpact:
            return "MediumImpact";
        case platform::HapticKind::HeavyImpact:
            return "HeavyImpact";
        case platform::HapticKind::RigidImpact:
            return "RigidImpact";
        case platform::HapticKind::Warning:
            return "Warning";
        case platform::HapticKind::SoftImpact:
            return "SoftImpact";
    }
    return "?";
}

class RecordingHaptics : public platform::Haptics {
  public:
    void Haptic(platform::HapticKind kind) override { Receive(KindLabel(kind)); }
    void Vibrate() override { Receive("Vibrate"); }
    void SetHapticsActive(bool active) override {
        active_ = active;
        calls.push_back(active ? "switch on" : "switch off");
    }
    bool HapticsActive() const override { return active_; }

    std::vector<std::string> calls;      // every call, in order
    std::vector<std::string> delivered;  // requests that reached the device

  private:
    void Receive(const std::string& label) {
        calls.push_back(label);
        if (active_) {
            delivered.push_back(label);
        }
    }
    bool active_ = true;
};

}  // namespace game::testing
