#pragma once
// The plain contents of a preference store: each key holds either an int or a float.

#include <map>
#include <string>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

// True when both hold the same type and the same bits (so 0.0f and -0.0f differ).
bool SamePreferenceValue(const PreferenceValue& a, const PreferenceValue& b);

}  // namespace platform
