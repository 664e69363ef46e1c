#pragma once
// Reads the fields of one object of a data file (a stage, the shop's catalogue), remembering the
// first problem as "where.field ..." ("obstacles[2].strength must be an integer in [1, 999]"),
// so every reader reports its data's faults in the same words.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace scenes {

class FieldReader {
  public:
    FieldReader(const nlohmann::json& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {}

    bool Number(const char* field, float lo, float hi, float& out);
    bool Integer(const char* field, int lo, int hi, int& out);
    bool Boolean(const char* field, bool& out);
    // A string of 1 to `maxLength` bytes.
    bool Text(const char* field, std::size_t maxLength, std::string& out);
    // A string that must be one of `choices`; `out` is its index there.
    bool Choice(const char* field, const std::vector<std::string>& choices, int& out);
    // A list [r, g, b] or [r, g, b, a] of numbers in [0, 1]; alpha 1 when left out.
    bool Colour(const char* field, platform::Color& out);
    // A list of exactly `count` colours into out[0] to out[count - 1].
    bool Colours(const char* field, std::size_t count, platform::Color* out);
    // Whether the object holds `field`: for the few fields a file may leave out.
    bool Has(const char* field) const { return object_.contains(field); }
    const nlohmann::json* Array(const char* field);
    const nlohmann::json* Object(const char* field);
    bool Fail(const std::string& field, const std::string& message);

  private:
    const nlohmann::json* Find(const char* field);
    bool ColourOf(const nlohmann::json& value, const std::string& field, platform::Color& out);

    const nlohmann::json& object_;
    std::string where_;
    std::string& error_;
};

// Runs `readOne` on a reader for each object of the list `field`, of at most `limit` entries
// ("obstacles has 201 entries; a stage holds at most 200", with `holder` "a stage").
template <class ReadOne>
bool ReadEach(FieldReader& top, const char* field, std::size_t limit, const char* holder,
              std::string& error, ReadOne readOne) {
    const nlohmann::json* list = top.Array(field);
    if (!list) {
        return false;
    }
    // Checked before anything is read: a huge list would otherwise take minutes to build.
    if (list->size() > limit) {
        return top.Fail(field, "has " + std::to_string(list->size()) + " entries; " + holder +
                                   " holds at most " + std::to_string(limit));
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        std::string where = std::string(field) + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            error = where + " must be an object";
            return false;
        }
        FieldReader reader(item, where + ".", error);
        if (!readOne(reader)) {
            return false;
        }
    }
    return true;
}

// ReadEach into a list: `readOne(reader, value)` fills one value from its entry.
template <class T, class ReadOne>
bool ReadList(FieldReader& top, const char* field, std::size_t limit, const char* holder,
              std::string& error, std::vector<T>& out, ReadOne readOne) {
    return ReadEach(top, field, limit, holder, error, [&out, &readOne](FieldReader& reader) {
        T value;
        if (!readOne(reader, value)) {
            return false;
        }
        out.push_back(value);
        return true;
    });
}

}  // namespace scenes
