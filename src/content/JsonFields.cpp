#include "content/JsonFields.h"

#include <cmath>
#include <sstream>

namespace scenes {

using nlohmann::json;

namespace {

std::string Show(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

bool InUnitRange(const json& value) {
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0.0 &&
           value.get<double>() <= 1.0;
}

}  // namespace

bool FieldReader::Number(const char* field, float lo, float hi, float& out) {
    const json* value = Find(field);
    if (!value) {
        return false;
    }
    if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < lo ||
        value->get<double>() > hi) {
        return Fail(field, "must be a number in [" + Show(lo) + ", " + Show(hi) + "]");
    }
    out = value->get<float>();
    return true;
}

bool FieldReader::Integer(const char* field, int lo, int hi, int& out) {
    const json* value = Find(field);
    if (!value) {
        return false;
    }
    if (!value->is_number_integer() || value->get<long long>() < lo ||
        value->get<long long>() > hi) {
        return Fail(field, "must be an integer in [" + std::to_string(lo) + ", " +
                               std::to_string(hi) + "]");
    }
    out = value->get<int>();
    return true;
}

bool FieldReader::Boolean(const char* field, bool& out) {
    const json* value = Find(field);
    if (!value) {
        return false;
    }
    if (!value->is_boolean()) {
        return Fail(field, "must be true or false");
    }
    out = value->get<bool>();
    return true;
}

bool FieldReader::Text(const char* field, std::size_t maxLength, std::string& out) {
    const json* value = Find(field);
    if (!value) {
        return false;
    }
    if (!value->is_string() || value->get_ref<const std::string&>().empty() ||
        value->get_ref<const std::string&>().size() > maxLength) {
        return Fail(field, "must be a text of 1 to " + std::to_string(maxLength) + " characters");
    }
    out = value->get<std::string>();
    return true;
}

bool FieldReader::Choice(const char* field, const std::vector<std::string>& choices, int& out) {
    const json* value = Find(field);
    if (!value) {
        return false;
    }
    for (size_t i = 0; value->is_string() && i < choices.size(); ++i) {
        if (value->get<std::string>() == choices[i]) {
            out = static_cast<int>(i);
            return true;
        }
    }
    std::string names;
    for (const std::string& choice : choices) {
        names += (names.empty() ? "\"" : ", \"") + choice + "\"";
    }
    return Fail(field, "must be one of " + names);
}

bool FieldReader::Colour(const char* field, platform::Color& out) {
    const json* value = Find(field);
    return value && ColourOf(*value, field, out);
}

bool FieldReader::Colours(const char* field, std::size_t count, platform::Color* out) {
    const json* list = Array(field);
    if (!list) {
        return false;
    }
    if (list->size() != count) {
        return Fail(field, "must list " + std::to_string(count) + " colours");
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!ColourOf((*list)[i], std::string(field) + "[" + std::to_string(i) + "]", out[i])) {
            return false;
        }
    }
    return true;
}

const json* FieldReader::Array(const char* field) {
    const json* value = Find(field);
    if (value && !value->is_array()) {
        Fail(field, "must be a list");
        return nullptr;
    }
    return value;
}

const json* FieldReader::Object(const char* field) {
    const json* value = Find(field);
    if (value && !value->is_object()) {
        Fail(field, "must be an object");
        return nullptr;
    }
    return value;
}

bool FieldReader::Fail(const std::string& field, const std::string& message) {
    error_ = where_ + field + " " + message;
    return false;
}

bool FieldReader::ColourOf(const json& value, const std::string& field, platform::Color& out) {
    bool valid = value.is_array() && (value.size() == 3 || value.size() == 4);
    for (size_t i = 0; valid && i < value.size(); ++i) {
        valid = InUnitRange(value[i]);
    }
    if (!valid) {
        return Fail(field, "must be a colour [r, g, b] or [r, g, b, a] of numbers in [0, 1]");
    }
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
           value.size() == 4 ? value[3].get<float>() : 1.0f};
    return true;
}

const json* FieldReader::Find(const char* field) {
    auto it = object_.find(field);
    if (it == object_.end()) {
        Fail(field, "is missing");
        return nullptr;
    }
    return &*it;
}

}  // namespace scenes
