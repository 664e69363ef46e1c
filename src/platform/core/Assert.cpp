/*
 * Reports a failed JR_ASSERT on stderr, with the message in brackets when there is one, and then
 * aborts the program.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace platform::detail {

void AssertFailed(const char* file, int line, const char* condition, const std::string& message) {
    std::fprintf(stderr, "juggle-runner: assertion failed at %s:%d: %s", file, line, condition);
    if (!message.empty()) {
        std::fprintf(stderr, " (%s)", message.c_str());
    }
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform::detail
