/*
 * Routes each message to the newest live capture, then to standard error if that capture echoes
 * and the level reaches the minimum. Captures form a stack through their saved previous pointers,
 * so they must be destroyed in reverse order of creation.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

namespace {
Log::Capture* g_capture = nullptr;
LogLevel g_minimum = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}
}  // namespace

void Log::Debug(const std::string& text, const char* file, int line) {
    // Passing file and line on keeps the caller's position; Write's own defaults would name this
    // line instead.
    Write(LogLevel::Debug, text, file, line);
}
void Log::Info(const std::string& text, const char* file, int line) {
    Write(LogLevel::Info, text, file, line);
}
void Log::Warning(const std::string& text, const char* file, int line) {
    Write(LogLevel::Warning, text, file, line);
}
void Log::Error(const std::string& text, const char* file, int line) {
    Write(LogLevel::Error, text, file, line);
}

void Log::SetMinimumLevel(LogLevel level) {
    g_minimum = level;
}

void Log::Write(LogLevel level, const std::string& text, const char* file, int line) {
    if (file == nullptr) {
        // A null pointer must not reach the %s below.
        file = "";
    }
    if (g_capture != nullptr) {
        // Stored before the level check, so a capture also gets messages below the minimum. An
        // outer capture gets nothing while this one lives.
        g_capture->messages_.push_back({level, text, file, line});
        if (!g_capture->echo_) {
            return;
        }
    }
    if (level < g_minimum) {
        return;
    }
    std::fprintf(stderr, "juggle-runner %s [%s:%d]: %s\n", Prefix(level), file, line, text.c_str());
}

Log::Capture::Capture(bool echo) : echo_(echo), previous_(g_capture) {
    g_capture = this;
}

Log::Capture::~Capture() {
    // Restores the outer capture, or null when there was none.
    g_capture = previous_;
}

bool Log::Capture::Contains(const std::string& fragment) const {
    for (const auto& m : messages_) {
        if (m.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

size_t Log::Capture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& m : messages_) {
        n += m.level == level ? 1 : 0;
    }
    return n;
}

}  // namespace platform
