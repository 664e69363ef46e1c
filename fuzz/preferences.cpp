// The preference file reader: what it accepts is written and read again to the same values and
// the same text; what it refuses still gives only known keys, each within its rule.

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/services/PreferenceJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::PreferenceValues values;
    std::string error;
    if (!platform::PreferencesFromJson(text, values, error)) {
        fuzz::Require(!error.empty(), "a refused file says why");
        const platform::PreferenceSchema known = {
            {.key = "CurrentLevel", .min = 0, .max = 1000},
            {.key = "Speed", .isFloat = true, .min = 0, .max = 10},
            {.key = "Unlock", .min = -5, .max = 5, .indexed = true, .maxIndex = 9}};
        for (const auto& [key, value] : platform::SalvagePreferences(text, known).values) {
            const platform::PreferenceKeyRule* rule = platform::FindPreferenceRule(known, key);
            fuzz::Require(rule != nullptr, "only known keys are recovered");
            std::string note;
            const auto fitted = platform::FitPreferenceValue(*rule, key, value, note);
            fuzz::Require(fitted && note.empty(), "what is recovered fits its rule as it is");
        }
        return 0;
    }
    const std::string written = platform::PreferencesToJson(values);
    platform::PreferenceValues again;
    fuzz::Require(platform::PreferencesFromJson(written, again, error), "what is written reads");
    fuzz::Require(again.size() == values.size(), "the same keys come back");
    for (auto a = values.begin(), b = again.begin(); a != values.end(); ++a, ++b) {
        fuzz::Require(a->first == b->first, "the same keys come back");
        fuzz::Require(platform::SamePreferenceValue(a->second, b->second),
                      "every value comes back with its type and bits");
    }
    fuzz::Require(platform::PreferencesToJson(again) == written,
                  "writing again gives the same text");
    return 0;
}
