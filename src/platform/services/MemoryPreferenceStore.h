#pragma once
// A preference store that lives in memory only: for tests, and the in-memory half of the file
// store. Reading a key as the other type (an int key with GetFloat) gives 0, as a missing key does.

#include "platform/services/PreferenceStore.h"
#include "platform/services/PreferenceValues.h"

namespace platform {

class MemoryPreferenceStore : public PreferenceStore {
  public:
    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(PreferenceValues values) : values_(std::move(values)) {}

    int GetInt(const std::string& key) const override;
    float GetFloat(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Flush() override {}

    // Sets the key and returns true when that changed what the store holds.
    bool Set(const std::string& key, const PreferenceValue& value);
    // Deletes the key and returns true when it was there.
    bool Delete(const std::string& key);

    const PreferenceValues& Values() const { return values_; }

  private:
    PreferenceValues values_;
};

}  // namespace platform
