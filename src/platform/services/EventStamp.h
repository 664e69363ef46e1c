#pragma once
// When an event happened: the frame number and the game time in seconds. The frame loop supplies
// the clock, so the services do not depend on it.

#include <functional>

namespace platform {

struct EventStamp {
    long frame = 0;
    double time = 0.0;
};

using EventClock = std::function<EventStamp()>;

}  // namespace platform
