#include "platform/services/ShortestFloat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

double ShortestDoubleForFloat(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    // Nine significant digits always identify a float; the loop finds the fewest that do.
    char text[40];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        double candidate = std::strtod(text, nullptr);
        if (SameBits(static_cast<float>(candidate), value)) {
            return candidate;
        }
    }
    return static_cast<double>(value);
}

}  // namespace platform
