#pragma once
// App events written as lines of the event log:
//   {"frame":91,"time":1.52,"service":"appevents","event":"initialise"}
//   {"frame":90,"time":1.5,"service":"appevents","event":"level_started","value":1.0,"params":{"Level
//   Numer":1}}
// The value is printed in the float's shortest form (1.0, 0.1), parameters in key order, then
// the event's own fields, if any ("balls":12,"endedBy":"block").

#include "platform/services/Analytics.h"
#include "platform/services/EventLog.h"

namespace platform {

class JsonLinesAppEvents : public AppEvents {
  public:
    // `log` must outlive this object.
    explicit JsonLinesAppEvents(EventLog& log) : log_(log) {}

    void Initialise() override;
    void LogEvent(const std::string& name, float value, const AppEventParams& params) override;
    void LogDetailedEvent(const std::string& name, float value, const AppEventParams& params,
                          const EventFields& fields) override;

  private:
    EventLog& log_;
};

}  // namespace platform
