#pragma once
// One game at a time per data folder. Two games saving into one folder overwrite each other's
// progress, so the first takes an advisory lock on <folder>/.lock (held until the process ends,
// and released by the system even when it is killed) and a second one is told who holds it.

#include <string>

namespace platform {

class DataDirLock {
  public:
    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Takes the folder's lock without waiting. On failure returns false and sets `error`
    // ("another juggle-runner (process 123) is using it", or why the lock file cannot be made).
    bool Acquire(const std::string& folder, std::string& error);
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace platform
