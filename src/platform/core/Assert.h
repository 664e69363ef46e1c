#pragma once
// Programmer errors: a broken contract stops the program at once, in every build, saying where
// and what. Bad data (a stage file, a save file, a flag) is not a programmer error; it is reported
// with its file and field, and the game goes on with a safe default or stops before it starts.
//
//   JR_ASSERT(piece != nullptr, "track piece template for " + name);
//
// prints "juggle-runner: assertion failed at src/scenes/TrackPieces.cpp:42: piece != nullptr
// (track piece template for Block)" on stderr and aborts. The message is only built on failure.
// (The build maps the source folder away, so file names read from the repository's root.)

#include <string>

namespace platform::detail {

[[noreturn]] void AssertFailed(const char* file, int line, const char* condition,
                               const std::string& message);

}  // namespace platform::detail

#define JR_ASSERT(condition, message)                                                    \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            ::platform::detail::AssertFailed(__FILE__, __LINE__, #condition, (message)); \
        }                                                                                \
    } while (false)
