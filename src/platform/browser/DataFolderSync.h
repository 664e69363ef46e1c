#pragma once
// Keeps the browser's copy of the data folder up to date. The folder is an IDBFS mount (made by
// the page, web/storage.js, and loaded from IndexedDB before the game starts); writes land in
// memory and reach IndexedDB only through a sync. After each frame, Check() looks whether a
// file in the folder changed (name, inode, size or time: the atomic save's rename gives the new
// file a new inode) and, if so, starts a sync, so progress survives a reload or a closed tab.
// One sync runs at a time; changes made while it runs are synced right after it, and a sync
// that fails is tried again (web/storage.js).

#include <string>

namespace platform::browser {

class DataFolderSync {
  public:
    explicit DataFolderSync(std::string folder);

    // Starts a sync when the folder changed since the last call; true when it did.
    bool Check();
    // Starts a sync whatever changed (at the end of the run).
    void SyncNow();

  private:
    std::string Fingerprint() const;

    std::string folder_;
    std::string last_;
};

}  // namespace platform::browser
