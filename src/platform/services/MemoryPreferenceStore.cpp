/*
 * Keeps preferences in one map from key to int or float. The typed setters and DeleteKey go
 * through Set and Delete and discard the result, which tells other callers whether the contents
 * really changed.
 */
#include "platform/services/MemoryPreferenceStore.h"

#include <cstring>

namespace platform {

bool SamePreferenceValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    // Comparing bytes makes a NaN equal to an identical NaN, so storing it again is no change;
    // with == it would count as one each time.
    if (const float* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return std::get<int>(a) == std::get<int>(b);
}

int MemoryPreferenceStore::GetInt(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return 0;
    }
    // get_if gives null when the key holds a float; nothing is converted.
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : 0;
}

float MemoryPreferenceStore::GetFloat(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return 0.0f;
    }
    const float* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : 0.0f;
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    Delete(key);
}

bool MemoryPreferenceStore::Set(const std::string& key, const PreferenceValue& value) {
    auto found = values_.find(key);
    if (found != values_.end() && SamePreferenceValue(found->second, value)) {
        return false;
    }
    // Replaces the type along with the value: int 3 over float 3.0f counts as a change.
    values_[key] = value;
    return true;
}

bool MemoryPreferenceStore::Delete(const std::string& key) {
    return values_.erase(key) != 0;
}

}  // namespace platform
