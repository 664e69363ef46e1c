#pragma once
// An app-event backend that only remembers the calls, for tests.

#include <vector>

#include "platform/services/Analytics.h"

namespace platform {

struct AppEventCall {
    enum class Kind { Initialise, LogEvent };
    Kind kind = Kind::Initialise;
    std::string name;  // LogEvent only
    float value = 0.0f;
    AppEventParams params;
    EventFields fields = EventFields::object();  // LogDetailedEvent only
};

class RecordingAppEvents : public AppEvents {
  public:
    void Initialise() override { calls_.push_back({AppEventCall::Kind::Initialise, {}, 0.0f, {}}); }
    void LogEvent(const std::string& name, float value, const AppEventParams& params) override {
        calls_.push_back({AppEventCall::Kind::LogEvent, name, value, params});
    }
    void LogDetailedEvent(const std::string& name, float value, const AppEventParams& params,
                          const EventFields& fields) override {
        calls_.push_back({AppEventCall::Kind::LogEvent, name, value, params, fields});
    }

    // Refers to the live list: later calls and Clear show through it, and references to its
    // elements may go stale.
    const std::vector<AppEventCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

  private:
    std::vector<AppEventCall> calls_;
};

}  // namespace platform
