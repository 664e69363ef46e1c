#pragma once
// The game's preference store for a state test: the real in-memory store (the same rules as the
// game's file store, so reading a key as the other type gives 0), installed behind StaticMethods
// for the test's lifetime, with the writes counted so a test can tell that a read wrote nothing.

#include <cstddef>
#include <string>
#include <variant>

#include "platform/services/MemoryPreferenceStore.h"
#include "state/StaticMethods.h"

namespace testsupport {

// Forwards to the real store and counts the values set.
class CountingStore : public platform::PreferenceStore {
  public:
    int GetInt(const std::string& key) const override { return store_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return store_.GetFloat(key); }
    void SetInt(const std::string& key, int value) override {
        store_.SetInt(key, value);
        ++writes_;
    }
    void SetFloat(const std::string& key, float value) override {
        store_.SetFloat(key, value);
        ++writes_;
    }
    bool HasKey(const std::string& key) const override { return store_.HasKey(key); }
    void DeleteKey(const std::string& key) override { store_.DeleteKey(key); }
    void Flush() override { store_.Flush(); }

    int Writes() const { return writes_; }
    std::size_t KeyCount() const { return store_.Values().size(); }
    bool HoldsFloat(const std::string& key) const {
        auto it = store_.Values().find(key);
        return it != store_.Values().end() && std::holds_alternative<float>(it->second);
    }

  private:
    platform::MemoryPreferenceStore store_;
    int writes_ = 0;
};

// Installs a fresh store behind StaticMethods for the lifetime of the object.
class ScopedStateStore {
  public:
    ScopedStateStore() { game::StaticMethods::SetStore(&store); }
    ~ScopedStateStore() { game::StaticMethods::SetStore(nullptr); }
    ScopedStateStore(const ScopedStateStore&) = delete;
    ScopedStateStore& operator=(const ScopedStateStore&) = delete;

    CountingStore store;
};

}  // namespace testsupport
