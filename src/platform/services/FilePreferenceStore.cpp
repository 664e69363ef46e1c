/*
 * Keeps preferences in memory, read from the file once at construction and written back whole by
 * Flush(). The setters and DeleteKey() only mark dirty_, which decides whether Flush() writes at
 * all; the destructor flushes last changes.
 */
#include "platform/services/FilePreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/services/DataDir.h"
#include "platform/services/DurableFile.h"
#include "platform/services/PreferenceJson.h"

namespace platform {

FilePreferenceStore::FilePreferenceStore(std::string dataDir)
    : dataDir_(std::move(dataDir)), path_(dataDir_ + "/prefs.json") {
    Load();
}

FilePreferenceStore::~FilePreferenceStore() {
    Flush();
}

void FilePreferenceStore::Load() {
    std::string text;
    bool missing = false;
    std::string problem;
    if (ReadRegularFile(path_, kPreferenceFileLimit, text, missing, problem)) {
        PreferenceValues values;
        if (PreferencesFromJson(text, values, problem)) {
            memory_ = MemoryPreferenceStore(std::move(values));
            return;
        }
    } else if (missing) {
        // A missing file leaves dirty_ false, so none is created until a value changes.
        return;
    }
    std::string error;
    std::string asideName = SetFileAside(path_, ".corrupt", error);
    // Reached for unreadable and unparsable files alike; an empty name means the bad file is still
    // in place.
    if (asideName.empty()) {
        mustNotOverwrite_ = true;
        Log::Warning("preferences " + path_ + " cannot be used (" + problem +
                     ") and cannot be moved aside (" + error +
                     "); starting with empty preferences that will not be saved");
        return;
    }
    Log::Warning("preferences " + path_ + " cannot be used (" + problem + "); kept as " +
                 asideName + ", starting with empty preferences");
}

void FilePreferenceStore::SetInt(const std::string& key, int value) {
    // The call stands left of || so that it runs even when dirty_ is already true; swapped, a
    // second change before a flush would be lost.
    dirty_ = memory_.Set(key, value) || dirty_;
}

void FilePreferenceStore::SetFloat(const std::string& key, float value) {
    dirty_ = memory_.Set(key, value) || dirty_;
}

void FilePreferenceStore::DeleteKey(const std::string& key) {
    dirty_ = memory_.Delete(key) || dirty_;
}

void FilePreferenceStore::Flush() {
    if (!dirty_ || mustNotOverwrite_) {
        return;
    }
    std::string error;
    // The folder comes first, and a failure there skips the write, so the error names the step
    // that failed.
    if (!EnsureDirectory(dataDir_, error) ||
        !ReplaceFileDurably(path_, PreferencesToJson(memory_.Values()), error)) {
        saveFailure_.Failed("cannot save preferences to " + path_ + " (" + error +
                            "); keeping them in memory and trying again");
        return;
    }
    // Cleared only after a successful save, which is what makes a later Flush() retry.
    dirty_ = false;
    saveFailure_.Succeeded();
}

}  // namespace platform
