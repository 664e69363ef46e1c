#pragma once
// The keys a game reads from its preference store, with each one's type and range. The file
// store uses it to check what it loads: a known key of the wrong type is refused, a value out of
// range is brought into it, and from a damaged file only known keys are recovered. Keys the
// schema does not name are kept as they are while the file is sound.

#include <optional>
#include <string>
#include <vector>

#include "platform/services/PreferenceValues.h"

namespace platform {

struct PreferenceKeyRule {
    // The key itself; with `indexed`, the prefix of keys `key` + "_" + i for i in
    // [minIndex, maxIndex] (written in decimal without leading zeros).
    std::string key;
    bool isFloat = false;
    double min = 0.0;  // inclusive bounds; floats must also be finite
    double max = 0.0;
    bool indexed = false;
    int minIndex = 0;
    int maxIndex = 0;
};

using PreferenceSchema = std::vector<PreferenceKeyRule>;

// The rule that covers `key`, or nullptr when the key is not the game's.
const PreferenceKeyRule* FindPreferenceRule(const PreferenceSchema& schema, const std::string& key);

// `value` as the rule accepts it: in range, or brought to the nearer bound. Empty when it
// cannot be used (the wrong type, or a float that is not a number or infinite). `note` says
// what was changed or why it was refused ("CoinCount -100 was set to 0, the lowest allowed").
std::optional<PreferenceValue> FitPreferenceValue(const PreferenceKeyRule& rule,
                                                  const std::string& key,
                                                  const PreferenceValue& value, std::string& note);

// Applies the rules to the known keys of a sound file's values: each is kept, brought into range
// or removed, and every change is described in `notes`. Keys the schema does not name stay.
void FitPreferencesToSchema(PreferenceValues& values, const PreferenceSchema& schema,
                            std::vector<std::string>& notes);

}  // namespace platform
