#pragma once
// The preference store kept in <data dir>/prefs.json (format in PreferenceJson.h).
//
// Values live in memory; Flush() saves them when something changed, replacing the file durably
// (see ReplaceFileDurably), so a crash at any moment leaves the old or the new file. A missing
// file is an empty store. A failed save is reported once, the values stay in memory and the next
// Flush() tries again.
//
// With a schema of the keys the game reads, a sound file's known keys are checked: a value out
// of range is brought into it, one of the wrong type dropped, in one message. A file that cannot
// be read or parsed, is not a regular file or is larger than kPreferenceFileLimit is moved aside
// to prefs.json.corrupt-<n>, and the store starts with the known keys that could still be read
// from it (none without a schema), saved at the next Flush(); one message names the file and
// what was dropped. Should the file not move, the store never saves over it.
//
// What is saved always fits the reader's limit: past it the file is written compact, and past
// that too without the keys the game does not use.

#include <cstddef>
#include <string>

#include "platform/services/FailureReport.h"
#include "platform/services/FileCalls.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/PreferenceSchema.h"

namespace platform {

// Far above what the game stores (a few dozen keys, about a kilobyte); a larger file is not ours.
inline constexpr std::size_t kPreferenceFileLimit = 1 << 20;
// Known keys are recovered from damaged files up to this size; a larger one is only set aside.
inline constexpr std::size_t kPreferenceSalvageLimit = std::size_t(64) << 20;

class FilePreferenceStore : public PreferenceStore {
  public:
    explicit FilePreferenceStore(std::string dataDir, PreferenceSchema known = {},
                                 FileCalls& calls = SystemFileCalls());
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
    void Salvage(const std::string& text, const std::string& problem);
    // The text to save; false (with `error`) when even the known keys do not fit the limit.
    bool FileText(std::string& text, std::string& error);

    std::string dataDir_;
    std::string path_;
    PreferenceSchema known_;
    FileCalls& calls_;
    MemoryPreferenceStore memory_;
    bool dirty_ = false;
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool mustNotOverwrite_ = false;
    FailureReport saveFailure_;
};

}  // namespace platform
