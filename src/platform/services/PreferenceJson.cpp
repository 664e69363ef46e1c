/*
 * Converts a preference map to the file's JSON text and back. Writing builds the text directly,
 * sorting entries into an "ints" and a "floats" section by the type they hold. Reading parses the
 * text, checks the version and the shape of both sections, then fills a separate map that replaces
 * the caller's only after each entry has passed. The float helpers mirror each other, so a
 * non-finite value survives the trip as a string.
 */
#include "platform/services/PreferenceJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services/ShortestFloat.h"

namespace platform {

namespace {

// Written to the file and required on reading; the error text in PreferencesFromJson spells the
// number out, so change both together.
constexpr int kFormatVersion = 1;

nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return ShortestDoubleForFloat(value);
}

// Accepts any JSON number, integers included (6 reads as 6.0f), and the three strings FloatToJson
// writes. On failure `value` is left untouched.
bool FloatFromJson(const nlohmann::json& json, float& value) {
    if (json.is_number()) {
        // Doubles at or past this bound would round to infinity (and converting them is undefined).
        const double floatBound = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        double number = json.get<double>();
        // The bound lies halfway between the largest float, 2^128 - 2^104, and 2^128. A number
        // just below it still rounds down to the largest float; 1e39 is refused. The negated test
        // would refuse a NaN as well.
        if (!(std::fabs(number) < floatBound)) {
            return false;
        }
        value = static_cast<float>(number);
        return true;
    }
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            value = std::numeric_limits<float>::quiet_NaN();
        } else if (text == "Infinity") {
            value = std::numeric_limits<float>::infinity();
        } else if (text == "-Infinity") {
            value = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

bool IntFromJson(const nlohmann::json& json, int& value) {
    if (json.is_number_integer()) {
        // Unsigned first: a large unsigned number must not wrap into range as a signed one.
        if (json.is_number_unsigned()) {
            auto number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return false;
            }
            value = static_cast<int>(number);
            return true;
        }
        // The parser keeps non-negative integers as unsigned, so parsed text gets here with
        // negative numbers, which need the lower bound.
        auto number = json.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    return false;
}

}  // namespace

std::string PreferencesToJson(const PreferenceValues& values) {
    // Written by hand rather than through an ordered JSON object, whose key lookup is linear and
    // made every save cost the square of the key count. The layout is the one such an object
    // dumps with one tab of indent; the keys come sorted, as the map holds them.
    std::string ints, floats;
    // The separator goes before each member, not after, so no trailing comma is left, which JSON
    // would not allow.
    auto add = [](std::string& section, const std::string& key, const nlohmann::json& value) {
        section += section.empty() ? "\n" : ",\n";
        // Dumping the key through the library quotes and escapes it. The replace handler
        // substitutes invalid UTF-8, where the default one would throw and lose the whole save.
        section +=
            "\t\t" +
            nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
            ": " + value.dump();
    };
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            add(ints, key, *number);
        } else {
            add(floats, key, FloatToJson(std::get<float>(value)));
        }
    }
    auto object = [](const std::string& members) {
        return members.empty() ? std::string("{}") : "{" + members + "\n\t}";
    };
    return "{\n\t\"version\": " + std::to_string(kFormatVersion) +
           ",\n\t\"ints\": " + object(ints) + ",\n\t\"floats\": " + object(floats) + "\n}\n";
}

bool PreferencesFromJson(const std::string& text, PreferenceValues& values, std::string& error) {
    // Cleared first, so a caller that gets false is left with an empty map and not with stale
    // values.
    values.clear();
    nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = "not valid JSON (damaged or cut short)";
        return false;
    }
    if (!root.is_object()) {
        error = "top level is not an object";
        return false;
    }
    auto version = root.find("version");
    // The type is tested before the value is read, since get on a string would throw. A version
    // written as 1.0 is refused too.
    if (version == root.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kFormatVersion) {
        error = "field \"version\" is missing or not 1";
        return false;
    }
    // A missing section is accepted and counts as empty. An array must be stopped here, because
    // items() would walk it with the indexes "0", "1" as keys.
    for (const char* section : {"ints", "floats"}) {
        auto found = root.find(section);
        if (found != root.end() && !found->is_object()) {
            error = std::string("field \"") + section + "\" is not an object";
            return false;
        }
    }
    PreferenceValues parsed;
    if (auto ints = root.find("ints"); ints != root.end()) {
        for (const auto& [key, json] : ints->items()) {
            int value = 0;
            if (!IntFromJson(json, value)) {
                error = "ints.\"" + key + "\" is not a 32-bit integer";
                return false;
            }
            parsed[key] = value;
        }
    }
    if (auto floats = root.find("floats"); floats != root.end()) {
        for (const auto& [key, json] : floats->items()) {
            float value = 0.0f;
            if (!FloatFromJson(json, value)) {
                error = "floats.\"" + key + "\" is not a number";
                return false;
            }
            // Catches a key shared by the two sections. A key repeated within one section was
            // already merged by the parser, so it is not reported.
            if (parsed.count(key) != 0) {
                error = "key \"" + key + "\" is both in ints and floats";
                return false;
            }
            parsed[key] = value;
        }
    }
    values = std::move(parsed);
    return true;
}

}  // namespace platform
