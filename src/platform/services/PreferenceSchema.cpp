#include "platform/services/PreferenceSchema.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/services/ShortestFloat.h"

namespace platform {

namespace {

bool IndexInRange(const std::string& digits, int minIndex, int maxIndex) {
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) {
        return false;
    }
    int index = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, index);
    return error == std::errc() && stop == end && index >= minIndex && index <= maxIndex;
}

std::string Text(const PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    const float f = std::get<float>(value);
    if (!std::isfinite(f)) {
        return std::isnan(f) ? "NaN" : (f > 0 ? "Infinity" : "-Infinity");
    }
    return nlohmann::json(ShortestDoubleForFloat(f)).dump();
}

}  // namespace

const PreferenceKeyRule* FindPreferenceRule(const PreferenceSchema& schema,
                                            const std::string& key) {
    for (const PreferenceKeyRule& rule : schema) {
        if (!rule.indexed) {
            if (key == rule.key) {
                return &rule;
            }
        } else if (key.size() > rule.key.size() + 1 &&
                   key.compare(0, rule.key.size(), rule.key) == 0 && key[rule.key.size()] == '_' &&
                   IndexInRange(key.substr(rule.key.size() + 1), rule.minIndex, rule.maxIndex)) {
            return &rule;
        }
    }
    return nullptr;
}

std::optional<PreferenceValue> FitPreferenceValue(const PreferenceKeyRule& rule,
                                                  const std::string& key,
                                                  const PreferenceValue& value, std::string& note) {
    note.clear();
    const bool isFloat = std::holds_alternative<float>(value);
    if (isFloat != rule.isFloat) {
        note = key + " holds " + Text(value) + ", not " +
               (rule.isFloat ? "a number" : "a whole number") + ", and was dropped";
        return std::nullopt;
    }
    if (isFloat) {
        const float f = std::get<float>(value);
        if (!std::isfinite(f)) {
            note = key + " holds " + Text(value) + " and was dropped";
            return std::nullopt;
        }
        if (f < rule.min || f > rule.max) {
            const float fitted = static_cast<float>(f < rule.min ? rule.min : rule.max);
            note = key + " " + Text(value) + " was set to " + Text(fitted) + ", the " +
                   (f < rule.min ? "lowest" : "highest") + " allowed";
            return fitted;
        }
        return value;
    }
    const int n = std::get<int>(value);
    if (n < rule.min || n > rule.max) {
        const int fitted = static_cast<int>(n < rule.min ? rule.min : rule.max);
        note = key + " " + Text(value) + " was set to " + Text(fitted) + ", the " +
               (n < rule.min ? "lowest" : "highest") + " allowed";
        return fitted;
    }
    return value;
}

void FitPreferencesToSchema(PreferenceValues& values, const PreferenceSchema& schema,
                            std::vector<std::string>& notes) {
    for (auto it = values.begin(); it != values.end();) {
        const PreferenceKeyRule* rule = FindPreferenceRule(schema, it->first);
        if (rule == nullptr) {
            ++it;
            continue;
        }
        std::string note;
        std::optional<PreferenceValue> fitted =
            FitPreferenceValue(*rule, it->first, it->second, note);
        if (!note.empty()) {
            notes.push_back(note);
        }
        if (!fitted) {
            it = values.erase(it);
            continue;
        }
        it->second = *fitted;
        ++it;
    }
}

}  // namespace platform
