#pragma once
// The analytics service (progression events) and the app-event service (named events with a
// value and integer parameters). The game only hands data over; nothing is read back.

#include <cstdint>
#include <map>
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

class AppEvents {
  public:
    virtual ~AppEvents() = default;
    virtual void Initialise() = 0;
    virtual void LogEvent(const std::string& name, float value, const AppEventParams& params) = 0;
};

}  // namespace platform
