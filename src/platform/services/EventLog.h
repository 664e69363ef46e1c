#pragma once
// Appends one JSON object per line to an event file (<data dir>/events.jsonl), shared by the
// analytics and app-event backends. Each line starts
//   {"frame":57,"time":0.95,"service":"...","event":"..."
// followed by the event's own fields in the order given, then the context's (SetContext). The
// line format is read by other tools, so field order is part of it: fields are only ever added.
//
// A line is written with a single write and is on disk whole or not at all; nothing is kept
// in a user-space buffer. A failing write (missing permission, full disk) is reported once and
// the event dropped; the game goes on, and the file is retried with the next event.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/EventStamp.h"
#include "platform/services/FailureReport.h"

namespace platform {

class EventLog {
  public:
    EventLog(std::string dataDir, EventClock clock);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // `fields` must be an object; its members follow "service" and "event" in order.
    void Append(const std::string& service, const std::string& event,
                const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    // The line Append would write, without its newline.
    std::string FormatLine(const std::string& service, const std::string& event,
                           const nlohmann::ordered_json& fields) const;

    // Fields added at the end of every line (when, which install and session, which stage):
    // the provider adds members to the object it is given. None by default.
    using ContextProvider = std::function<void(nlohmann::ordered_json&)>;
    void SetContext(ContextProvider provider) { context_ = std::move(provider); }

    const std::string& FilePath() const { return path_; }
    // True while the last write failed (its warning has been logged).
    bool Failing() const { return writeFailure_.Reported(); }

  private:
    [[nodiscard]] bool Open(std::string& error);
    [[nodiscard]] bool WriteLine(const std::string& line, std::string& error);

    std::string dataDir_;
    std::string path_;
    EventClock clock_;
    ContextProvider context_;
    int fd_ = -1;
    FailureReport writeFailure_;
};

}  // namespace platform
