#pragma once
// The engine's warning log: one line per message on standard error, with a level and the file
// and line that wrote it ("juggle-runner warning [src/scenes/TrackPieces.cpp:69]: ...").
// Tests capture messages with Log::Capture to check what a piece of code reported.
// Debug messages are diagnostics for developers (a scene set up oddly, say): they stay out of
// the normal output unless the minimum level is lowered to Debug; captures always see them.

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;
    const char* file = "";  // the caller's source file, as the build names it
    int line = 0;
};

class Log {
  public:
    // The defaults take the caller's file and line (the builtins both compilers offer, since
    // <source_location> is not in every standard library we build with).
    static void Debug(const std::string& text, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE());
    static void Info(const std::string& text, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE());
    static void Warning(const std::string& text, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE());
    static void Error(const std::string& text, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE());
    static void Write(LogLevel level, const std::string& text, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE());

    // Messages below this level are dropped (default: Info, all but Debug pass).
    static void SetMinimumLevel(LogLevel level);

    // While alive, every message is also kept here; stderr output is muted unless echo is set.
    class Capture {
      public:
        explicit Capture(bool echo = false);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<LogMessage>& Messages() const { return messages_; }
        bool Contains(const std::string& fragment) const;
        size_t Count(LogLevel level) const;
        void Clear() { messages_.clear(); }

      private:
        friend class Log;
        std::vector<LogMessage> messages_;
        bool echo_;
        Capture* previous_;
    };
};

}  // namespace platform
