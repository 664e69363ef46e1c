#pragma once
// Analytics and app-event backends that only remember the calls, for tests.

#include <vector>

#include "platform/services/Analytics.h"

namespace platform {

struct AnalyticsCall {
    enum class Kind { Initialise, Progression };
    Kind kind = Kind::Initialise;
    ProgressionStatus status = ProgressionStatus::Start;  // Progression only
    std::string level;                                    // Progression only
};

class RecordingAnalytics : public Analytics {
  public:
    void Initialise() override { calls_.push_back({AnalyticsCall::Kind::Initialise, {}, {}}); }
    void Progression(ProgressionStatus status, const std::string& level) override {
        calls_.push_back({AnalyticsCall::Kind::Progression, status, level});
    }

    const std::vector<AnalyticsCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

  private:
    std::vector<AnalyticsCall> calls_;
};

}  // namespace platform
