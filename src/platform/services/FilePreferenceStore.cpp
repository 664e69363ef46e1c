#include "platform/services/FilePreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/services/DataDir.h"
#include "platform/services/DurableFile.h"
#include "platform/services/PreferenceJson.h"

namespace platform {

namespace {

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string all;
    for (const std::string& part : parts) {
        all += (all.empty() ? "" : separator) + part;
    }
    return all;
}

std::string KeysText(std::size_t count, const char* what) {
    return std::to_string(count) + (count == 1 ? " key " : " keys ") + what;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string dataDir, PreferenceSchema known,
                                         FileCalls& calls)
    : dataDir_(std::move(dataDir)),
      path_(dataDir_ + "/prefs.json"),
      known_(std::move(known)),
      calls_(calls) {
    Load();
}

FilePreferenceStore::~FilePreferenceStore() {
    Flush();
}

void FilePreferenceStore::Load() {
    std::string text;
    bool missing = false;
    std::string problem;
    if (!ReadRegularFile(path_, kPreferenceSalvageLimit, text, missing, problem)) {
        if (missing) {
            return;
        }
        text.clear();
    } else if (text.size() > kPreferenceFileLimit) {
        problem = "too large: " + std::to_string(text.size()) + " bytes, the limit is " +
                  std::to_string(kPreferenceFileLimit);
    } else {
        PreferenceValues values;
        if (PreferencesFromJson(text, values, problem)) {
            std::vector<std::string> notes;
            FitPreferencesToSchema(values, known_, notes);
            memory_ = MemoryPreferenceStore(std::move(values));
            if (!notes.empty()) {
                Log::Warning("preferences " + path_ + ": " + Joined(notes, "; "));
                dirty_ = true;  // saved as the game now reads them
            }
            return;
        }
    }
    Salvage(text, problem);
}

void FilePreferenceStore::Salvage(const std::string& text, const std::string& problem) {
    SalvagedPreferences salvaged = SalvagePreferences(text, known_);
    std::vector<std::string> recovered;
    for (const auto& [key, value] : salvaged.values) {
        recovered.push_back(key);
    }
    std::vector<std::string> dropped = salvaged.notes;
    if (salvaged.unknownKeys > 0) {
        dropped.insert(dropped.begin(), KeysText(salvaged.unknownKeys, "the game does not use"));
    }
    const std::string outcome =
        (recovered.empty() ? std::string("starting with empty preferences")
                           : "recovered " + Joined(recovered, ", ")) +
        (dropped.empty() ? std::string() : "; dropped " + Joined(dropped, "; "));

    std::string error;
    std::string asideName = SetFileAside(path_, ".corrupt", error, calls_);
    memory_ = MemoryPreferenceStore(std::move(salvaged.values));
    if (asideName.empty()) {
        mustNotOverwrite_ = true;
        Log::Warning("preferences " + path_ + " cannot be used (" + problem +
                     ") and cannot be moved aside (" + error + "); " + outcome +
                     "; nothing will be saved over it");
        return;
    }
    dirty_ = !memory_.Values().empty();
    Log::Warning("preferences " + path_ + " cannot be used (" + problem + "); kept as " +
                 asideName + "; " + outcome);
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

bool FilePreferenceStore::FileText(std::string& text, std::string& error) {
    text = PreferencesToJson(memory_.Values());
    if (text.size() <= kPreferenceFileLimit) {
        return true;
    }
    text = PreferencesToJson(memory_.Values(), /*compact=*/true);
    if (text.size() <= kPreferenceFileLimit || known_.empty()) {
        if (text.size() > kPreferenceFileLimit) {
            error = "they take " + std::to_string(text.size()) + " bytes, over the limit of " +
                    std::to_string(kPreferenceFileLimit);
            return false;
        }
        return true;
    }
    // Only keys the game does not use can grow this far: leave them out.
    PreferenceValues knownOnly;
    for (const auto& [key, value] : memory_.Values()) {
        if (FindPreferenceRule(known_, key) != nullptr) {
            knownOnly.emplace(key, value);
        }
    }
    const std::size_t left = memory_.Values().size() - knownOnly.size();
    text = PreferencesToJson(knownOnly, /*compact=*/true);
    if (text.size() > kPreferenceFileLimit) {
        error = "even the keys the game uses take " + std::to_string(text.size()) +
                " bytes, over the limit of " + std::to_string(kPreferenceFileLimit);
        return false;
    }
    Log::Warning("preferences " + path_ + ": " + KeysText(left, "the game does not use") +
                 " left out, to keep the file within " + std::to_string(kPreferenceFileLimit) +
                 " bytes");
    memory_ = MemoryPreferenceStore(std::move(knownOnly));
    return true;
}

void FilePreferenceStore::Flush() {
    if (!dirty_ || mustNotOverwrite_) {
        return;
    }
    std::string error;
    std::string text;
    if (!EnsureDirectory(dataDir_, error) || !FileText(text, error) ||
        !ReplaceFileDurably(path_, text, error, calls_)) {
        saveFailure_.Failed("cannot save preferences to " + path_ + " (" + error +
                            "); keeping them in memory and trying again");
        return;
    }
    dirty_ = false;
    saveFailure_.Succeeded();
}

}  // namespace platform
