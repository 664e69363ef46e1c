#pragma once
// The preference file's text form:
//   {"version":1,"ints":{"CoinCount":12},"floats":{"PlayerMaxSpeed":6.5}}
// Floats are written in their shortest decimal form and read back bit for bit. JSON has no
// infinity or NaN, so those are written as the strings "Infinity", "-Infinity" and "NaN".

#include <string>

#include "platform/services/PreferenceValues.h"

namespace platform {

std::string PreferencesToJson(const PreferenceValues& values);

// Parses the whole text. On any fault (syntax, truncation, wrong version or types, a key that is
// both an int and a float) returns false and sets `error` to a short description.
[[nodiscard]] bool PreferencesFromJson(const std::string& text, PreferenceValues& values,
                                       std::string& error);

}  // namespace platform
