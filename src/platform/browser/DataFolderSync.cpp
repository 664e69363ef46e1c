#include "platform/browser/DataFolderSync.h"

#include <dirent.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::browser {

namespace {

// clang-format off
// web/storage.js stores the folder in IndexedDB: one write at a time, each whole or not at all,
// retried until it goes through.
EM_JS(void, jr_sync_data_folder, (), {
    if (Module.jrSyncDataFolder) Module.jrSyncDataFolder();
});
// clang-format on

}  // namespace

DataFolderSync::DataFolderSync(std::string folder) : folder_(std::move(folder)) {
    // The files already there are the baseline, so the first Check does not sync them again.
    last_ = Fingerprint();
}

bool DataFolderSync::Check() {
    std::string now = Fingerprint();
    if (now == last_) {
        return false;
    }
    last_ = std::move(now);
    jr_sync_data_folder();
    return true;
}

void DataFolderSync::SyncNow() {
    // Updated here too, or the next Check would sync the same change again.
    last_ = Fingerprint();
    jr_sync_data_folder();
}

std::string DataFolderSync::Fingerprint() const {
    std::vector<std::string> entries;
    if (DIR* dir = opendir(folder_.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            struct stat info {};
            if (name == "." || name == ".." || stat((folder_ + "/" + name).c_str(), &info) != 0) {
                continue;
            }
            entries.push_back(name + ":" + std::to_string(info.st_ino) + ":" +
                              std::to_string(info.st_size) + ":" +
                              std::to_string(info.st_mtim.tv_sec) + "." +
                              std::to_string(info.st_mtim.tv_nsec));
        }
        closedir(dir);
    }
    // readdir promises no order; unsorted, the same files could look like a change.
    std::sort(entries.begin(), entries.end());
    std::string all;
    for (const std::string& entry : entries) {
        all += entry + "\n";
    }
    return all;
}

}  // namespace platform::browser
