#pragma once
// In-memory preference store for tests: the store's contract without a file behind it. Counts
// writes so a test can check that a read created nothing.

#include <map>
#include <string>

#include "platform/services/PreferenceStore.h"
#include "state/StaticMethods.h"

namespace game::testing {

class MemoryPreferenceStore : public platform::PreferenceStore {
  public:
    int GetInt(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) {
            return 0;
        }
        return it->second.isFloat ? static_cast<int>(it->second.floatValue) : it->second.intValue;
    }
    float GetFloat(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) {
            return 0.0f;
        }
        return it->second.isFloat ? it->second.floatValue : static_cast<float>(it->second.intValue);
    }
    void SetInt(const std::string& key, int value) override {
        values_[key] = Value{false, value, 0.0f};
        ++writes_;
    }
    void SetFloat(const std::string& key, float value) override {
        values_[key] = Value{true, 0, value};
        ++writes_;
    }
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void Flush() override {}

    bool HoldsFloat(const std::string& key) const {
        auto it = values_.find(key);
        return it != values_.end() && it->second.isFloat;
    }
    size_t KeyCount() const { return values_.size(); }
    int Writes() const { return writes_; }

  private:
    struct Value {
        bool isFloat = false;
        int intValue = 0;
        float floatValue = 0.0f;
    };
    std::map<std::string, Value> values_;
    int writes_ = 0;
};

// Installs a fresh store for the lifetime of the object and uninstalls it afterwards.
class ScopedMemoryStore {
  public:
    ScopedMemoryStore() { StaticMethods::SetStore(&store); }
    ~ScopedMemoryStore() { StaticMethods::SetStore(nullptr); }
    ScopedMemoryStore(const ScopedMemoryStore&) = delete;
    ScopedMemoryStore& operator=(const ScopedMemoryStore&) = delete;

    MemoryPreferenceStore store;
};

}  // namespace game::testing
