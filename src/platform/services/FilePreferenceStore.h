#pragma once
// The preference store kept in <data dir>/prefs.json (format in PreferenceJson.h).
//
// Values live in memory; Flush() saves them when something changed, replacing the file durably
// (see ReplaceFileDurably), so a crash at any moment leaves the old or the new file. A missing
// file is an empty store. A file that cannot be read or parsed, is not a regular file or is
// larger than kPreferenceFileLimit is moved aside to
// prefs.json.corrupt-<n>, reported once, and the store starts empty. A failed save is reported
// once, the values stay in memory and the next Flush() tries again.

#include <cstddef>
#include <string>

#include "platform/services/FailureReport.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace platform {

// Far above what the game stores (a few dozen keys, about a kilobyte); a larger file is not ours.
inline constexpr std::size_t kPreferenceFileLimit = 1 << 20;

class FilePreferenceStore : public PreferenceStore {
  public:
    explicit FilePreferenceStore(std::string dataDir);
    ~FilePreferenceStore() override;  // saves what is still pending
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    int GetInt(const std::string& key) const override { return memory_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return memory_.GetFloat(key); }
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) const override { return memory_.HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void Flush() override;

    const std::string& FilePath() const { return path_; }
    bool HasUnsavedChanges() const { return dirty_; }

  private:
    void Load();

    std::string dataDir_;
    std::string path_;
    MemoryPreferenceStore memory_;
    bool dirty_ = false;
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool mustNotOverwrite_ = false;
    FailureReport saveFailure_;
};

}  // namespace platform
