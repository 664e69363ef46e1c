#include "platform/services/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/DataDir.h"

namespace platform {

EventLog::EventLog(std::string dataDir, EventClock clock)
    : dataDir_(std::move(dataDir)), path_(dataDir_ + "/events.jsonl"), clock_(std::move(clock)) {}

EventLog::~EventLog() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string EventLog::FormatLine(const std::string& service, const std::string& event,
                                 const nlohmann::ordered_json& fields) const {
    EventStamp stamp = clock_ ? clock_() : EventStamp{};
    nlohmann::ordered_json line;
    line["frame"] = stamp.frame;
    line["time"] = stamp.time;
    line["service"] = service;
    line["event"] = event;
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    if (context_) {
        nlohmann::ordered_json context = nlohmann::ordered_json::object();
        context_(context);
        for (const auto& [key, value] : context.items()) {
            if (!line.contains(key)) {
                line[key] = value;
            }
        }
    }
    // Replace, not throw, on invalid UTF-8: an odd level name must not stop the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventLog::Append(const std::string& service, const std::string& event,
                      const nlohmann::ordered_json& fields) {
    std::string line = FormatLine(service, event, fields) + "\n";
    std::string error;
    if (!Open(error) || !WriteLine(line, error)) {
        writeFailure_.Failed("cannot write events to " + path_ + " (" + error +
                             "); events are dropped until it works again");
        return;
    }
    writeFailure_.Succeeded();
}

bool EventLog::Open(std::string& error) {
    if (fd_ >= 0) {
        return true;
    }
    if (!EnsureDirectory(dataDir_, error)) {
        return false;
    }
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool EventLog::WriteLine(const std::string& line, std::string& error) {
    struct stat before;
    bool knowSize = ::fstat(fd_, &before) == 0;
    ssize_t written;
    do {
        written = ::write(fd_, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(line.size())) {
        return true;
    }
    error = written < 0 ? std::strerror(errno) : std::string("disk full, line cut short");
    // Take back a partial line so that the file stays one whole object per line.
    if (written > 0 && knowSize && ::ftruncate(fd_, before.st_size) != 0) {
        error += "; a partial line may remain";
    }
    // Reopen next time: the file may have been removed or the folder become writable.
    ::close(fd_);
    fd_ = -1;
    return false;
}

}  // namespace platform
