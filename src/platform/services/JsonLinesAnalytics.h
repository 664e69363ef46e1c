#pragma once
// Analytics written as lines of the event log:
//   {"frame":57,"time":0.95,"service":"analytics","event":"initialise"}
//   {"frame":58,"time":0.97,"service":"analytics","event":"progression","status":"start","level":"1"}

#include "platform/services/Analytics.h"
#include "platform/services/EventLog.h"

namespace platform {

class JsonLinesAnalytics : public Analytics {
  public:
    // `log` must outlive this object.
    explicit JsonLinesAnalytics(EventLog& log) : log_(log) {}

    void Initialise() override;
    void Progression(ProgressionStatus status, const std::string& level) override;

  private:
    EventLog& log_;
};

}  // namespace platform
