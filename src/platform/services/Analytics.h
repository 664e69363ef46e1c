#pragma once
// The analytics service (progression events) and the app-event service (named events with a
// value and integer parameters). The game only hands data over; nothing is read back.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

const char* ProgressionStatusName(ProgressionStatus status);  // "start", "complete", "fail"

class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void Initialise() = 0;
    virtual void Progression(ProgressionStatus status, const std::string& level) = 0;
};

using AppEventParams = std::map<std::string, std::int32_t>;

// Fields of the game's own beside an event's value and parameters (how a level ended, what a
// purchase cost); each is a member of its own in the event's line, after the parameters.
using EventFields = nlohmann::ordered_json;

class AppEvents {
  public:
    virtual ~AppEvents() = default;
    virtual void Initialise() = 0;
    virtual void LogEvent(const std::string& name, float value, const AppEventParams& params) = 0;
    // The same event with fields of the game's own; a backend with no room for them sends the
    // event alone.
    virtual void LogDetailedEvent(const std::string& name, float value,
                                  const AppEventParams& params, const EventFields& fields) {
        (void)fields;
        LogEvent(name, value, params);
    }
};

}  // namespace platform
