#pragma once
// Persistent integers and floats by string key. A key holds one value: setting an int on a key
// that held a float replaces it. Missing keys read as 0 / 0.0f; reading never creates a key.
// Changes are made durable by Flush(); the app runs it at the end of every frame through the
// PreferenceFlush module.

#include <string>

namespace platform {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Writes pending changes to durable storage; does nothing when there are none.
    virtual void Flush() = 0;
};

}  // namespace platform
