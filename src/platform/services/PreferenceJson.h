#pragma once
// The preference file's text form:
//   {"version":1,"ints":{"CoinCount":12},"floats":{"PlayerMaxSpeed":6.5}}
// Floats are written in their shortest decimal form and read back bit for bit. JSON has no
// infinity or NaN, so those are written as the strings "Infinity", "-Infinity" and "NaN".

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/PreferenceSchema.h"
#include "platform/services/PreferenceValues.h"

namespace platform {

// The file's text, laid out one key to a line; `compact` leaves out every space and line break.
std::string PreferencesToJson(const PreferenceValues& values, bool compact = false);

// Parses the whole text. On any fault (syntax, truncation, wrong version or types, a key that is
// both an int and a float) returns false and sets `error` to a short description.
[[nodiscard]] bool PreferencesFromJson(const std::string& text, PreferenceValues& values,
                                       std::string& error);

// What can still be used of a file that PreferencesFromJson refuses.
struct SalvagedPreferences {
    PreferenceValues values;         // the known keys that could be read, fitted to their rules
    std::vector<std::string> notes;  // known keys that were changed or could not be used
    std::size_t unknownKeys = 0;     // keys read but not kept: the schema does not name them
};

// Reads the members of "ints" and "floats" in order up to the first fault of the text (a cut, a
// syntax error), whatever else is wrong with the file (its version, other members, sections
// given twice, members of the wrong type), and keeps the known ones.
SalvagedPreferences SalvagePreferences(const std::string& text, const PreferenceSchema& schema);

}  // namespace platform
