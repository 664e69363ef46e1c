#include "platform/services/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/services/DataDir.h"

namespace platform {

EventLog::EventLog(std::string dataDir, EventClock clock, EventLogLimits limits, FileCalls& calls)
    : dataDir_(std::move(dataDir)),
      path_(dataDir_ + "/events.jsonl"),
      clock_(std::move(clock)),
      limits_(limits),
      calls_(calls) {}

EventLog::~EventLog() {
    Close();
}

std::string EventLog::RotatedPath(int age) const {
    return age == 0 ? path_ : path_ + "." + std::to_string(age);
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
    // Non-blocking, so that a FIFO never holds the game up; read too, for the last byte.
    fd_ = calls_.Open(path_.c_str(),
                      O_RDWR | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        Close();
        return false;
    }
    size_ = static_cast<std::size_t>(info.st_size);
    char last = '\n';
    endsTorn_ = size_ > 0 && ::pread(fd_, &last, 1, info.st_size - 1) == 1 && last != '\n';
    return true;
}

void EventLog::Close() {
    if (fd_ >= 0) {
        calls_.Close(fd_);
        fd_ = -1;
    }
}

bool EventLog::Rotate(std::string& error) {
    Close();
    // Renaming over the oldest drops it.
    for (int age = limits_.keptFiles - 1; age >= 1; --age) {
        const std::string from = RotatedPath(age - 1);
        if (calls_.Rename(from.c_str(), RotatedPath(age).c_str()) != 0 && errno != ENOENT) {
            error = "cannot rotate " + from + ": " + std::strerror(errno);
            return false;
        }
    }
    if (limits_.keptFiles <= 1) {
        calls_.Unlink(path_.c_str());
    }
    return Open(error);
}

bool EventLog::WriteLine(const std::string& line, std::string& error) {
    if (size_ > 0 && size_ + line.size() + (endsTorn_ ? 1 : 0) > limits_.fileBytes &&
        !Rotate(error)) {
        return false;
    }
    // A line cut short by a crash is ended first, so the new one stands on a line of its own.
    const std::string text = endsTorn_ ? "\n" + line : line;
    std::optional<std::uint64_t> free = calls_.FreeBytes(fd_);
    if (free && *free < limits_.reservedBytes + text.size()) {
        error = "the disk is nearly full (" + std::to_string(*free) +
                " bytes free); the space is kept for the progress";
        return false;
    }
    ssize_t written;
    do {
        written = calls_.Write(fd_, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(text.size())) {
        size_ += text.size();
        endsTorn_ = false;
        return true;
    }
    error = written < 0 ? std::strerror(errno) : std::string("disk full, line cut short");
    // Take back a partial line so that the file stays one whole object per line.
    if (written > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
        error += "; a partial line may remain";
    }
    // Reopen next time: the file may have been removed or the folder become writable.
    Close();
    return false;
}

}  // namespace platform
