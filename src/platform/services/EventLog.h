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
//
// The log stays small and out of the progress' way: a file is rotated before a line would take
// it past its size (events.jsonl becomes events.jsonl.1 and so on, the oldest dropped), and no
// line is written while the disk has less free space than the progress may need. A last line
// left torn by a crash is ended before the next one, and only a regular file is written (a FIFO
// in its place is refused without waiting for a reader).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/EventStamp.h"
#include "platform/services/FailureReport.h"
#include "platform/services/FileCalls.h"

namespace platform {

struct EventLogLimits {
    std::size_t fileBytes = std::size_t(1) << 20;  // per file
    int keptFiles = 3;                             // events.jsonl and the two before it
    // Free space the progress may need (twice the largest preference file): below it the log
    // gives way.
    std::uint64_t reservedBytes = std::uint64_t(2) << 20;
};

class EventLog {
  public:
    EventLog(std::string dataDir, EventClock clock, EventLogLimits limits = {},
             FileCalls& calls = SystemFileCalls());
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

    // The name of the file `age` rotations old: events.jsonl, events.jsonl.1, ...
    std::string RotatedPath(int age) const;

  private:
    [[nodiscard]] bool Open(std::string& error);
    void Close();
    [[nodiscard]] bool Rotate(std::string& error);
    [[nodiscard]] bool WriteLine(const std::string& line, std::string& error);

    std::string dataDir_;
    std::string path_;
    EventClock clock_;
    ContextProvider context_;
    EventLogLimits limits_;
    FileCalls& calls_;
    int fd_ = -1;
    std::size_t size_ = 0;   // of the open file
    bool endsTorn_ = false;  // its last line has no line end
    FailureReport writeFailure_;
};

}  // namespace platform
