#include "platform/services/PreferenceJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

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

// Collects the scalar members of every "ints" and "floats" object at the top level, in order,
// until the text ends or breaks.
class SectionCollector : public nlohmann::json_sax<nlohmann::json> {
  public:
    struct Member {
        std::string key;
        bool inFloats = false;
        std::optional<nlohmann::json> value;  // empty: not a plain number or string
    };
    std::vector<Member> members;

    bool null() override { return Scalar(nlohmann::json()); }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
    bool string(string_t& value) override { return Scalar(value); }
    bool binary(binary_t&) override { return Scalar(nlohmann::json()); }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        if (open_.size() == 1) {
            topKey_ = key;
        } else if (open_.size() == 2 && section_ != Section::None) {
            memberKey_ = key;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;  // keep what came before the fault
    }

  private:
    enum class Section { None, Ints, Floats };

    bool InSection() const { return open_.size() == 2 && section_ != Section::None && open_[1]; }

    bool Scalar(nlohmann::json value) {
        if (InSection()) {
            members.push_back({memberKey_, section_ == Section::Floats, std::move(value)});
        }
        return true;
    }
    bool Open(bool isObject) {
        if (InSection()) {
            members.push_back({memberKey_, section_ == Section::Floats, std::nullopt});
        }
        if (open_.size() == 1 && isObject) {
            section_ = topKey_ == "ints"     ? Section::Ints
                       : topKey_ == "floats" ? Section::Floats
                                             : Section::None;
        }
        open_.push_back(isObject);
        return true;
    }
    bool Close() {
        if (!open_.empty()) {
            open_.pop_back();
        }
        if (open_.size() <= 1) {
            section_ = Section::None;
        }
        return true;
    }

    std::vector<bool> open_;  // the containers now open, outermost first; true for objects
    Section section_ = Section::None;
    std::string topKey_;
    std::string memberKey_;
};

}  // namespace

std::string PreferencesToJson(const PreferenceValues& values, bool compact) {
    // Written by hand rather than through an ordered JSON object, whose key lookup is linear and
    // made every save cost the square of the key count. The layout is the one such an object
    // dumps with one tab of indent (or none, compact); the keys come sorted, as the map holds them.
    const std::string memberStart = compact ? "" : "\n\t\t";
    const std::string sectionEnd = compact ? "}" : "\n\t}";
    const std::string topStart = compact ? "" : "\n\t";
    const std::string colon = compact ? ":" : ": ";
    std::string ints, floats;
    auto add = [&](std::string& section, const std::string& key, const nlohmann::json& value) {
        section += section.empty() ? memberStart : "," + memberStart;
        section +=
            nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
            colon + value.dump();
    };
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            add(ints, key, *number);
        } else {
            add(floats, key, FloatToJson(std::get<float>(value)));
        }
    }
    auto object = [&](const std::string& members) {
        return members.empty() ? std::string("{}") : "{" + members + sectionEnd;
    };
    return "{" + topStart + "\"version\"" + colon + std::to_string(kFormatVersion) + "," +
           topStart + "\"ints\"" + colon + object(ints) + "," + topStart + "\"floats\"" + colon +
           object(floats) + (compact ? "}\n" : "\n}\n");
}

bool PreferencesFromJson(const std::string& text, PreferenceValues& values, std::string& error) {
    values.clear();
    // A name given twice in one object would silently lose the first one's members.
    std::vector<std::set<std::string>> names;
    std::string repeated;
    auto checkNames = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            names.emplace_back();
        } else if (event == Event::object_end && !names.empty()) {
            names.pop_back();
        } else if (event == Event::key && !names.empty() && repeated.empty() &&
                   !names.back().insert(parsed.get<std::string>()).second) {
            repeated = parsed.get<std::string>();
        }
        return true;
    };
    nlohmann::json root = nlohmann::json::parse(text, checkNames, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = "not valid JSON (damaged or cut short)";
        return false;
    }
    if (!repeated.empty()) {
        error = "\"" + repeated + "\" is given twice";
        return false;
    }
    if (!root.is_object()) {
        error = "top level is not an object";
        return false;
    }
    auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kFormatVersion) {
        error = "field \"version\" is missing or not 1";
        return false;
    }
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

SalvagedPreferences SalvagePreferences(const std::string& text, const PreferenceSchema& schema) {
    SectionCollector collector;
    nlohmann::json::sax_parse(text, &collector, nlohmann::json::input_format_t::json,
                              /*strict=*/false);
    SalvagedPreferences salvaged;
    std::set<std::string> unknown;
    for (const SectionCollector::Member& member : collector.members) {
        const PreferenceKeyRule* rule = FindPreferenceRule(schema, member.key);
        if (rule == nullptr) {
            unknown.insert(member.key);
            continue;
        }
        std::optional<PreferenceValue> value;
        if (member.value) {
            if (int i = 0; !member.inFloats && IntFromJson(*member.value, i)) {
                value = i;
            } else if (float f = 0.0f; member.inFloats && FloatFromJson(*member.value, f)) {
                value = f;
            }
        }
        if (!value) {
            salvaged.notes.push_back(member.key + " could not be read");
            continue;
        }
        std::string note;
        std::optional<PreferenceValue> fitted = FitPreferenceValue(*rule, member.key, *value, note);
        if (!note.empty()) {
            salvaged.notes.push_back(note);
        }
        if (fitted) {
            salvaged.values[member.key] = *fitted;
        }
    }
    salvaged.unknownKeys = unknown.size();
    return salvaged;
}

}  // namespace platform
