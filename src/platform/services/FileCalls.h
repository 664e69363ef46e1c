#pragma once
// The system calls that saving a file goes through. Tests replace them to trace the order of the
// calls (a save must reach the disk before the rename) or to make one of them fail the way a
// full or broken disk does; the game always uses SystemFileCalls().

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

class FileCalls {
  public:
    virtual ~FileCalls() = default;
    // Each behaves as the system call of the same name (errno set on failure).
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    // Bytes an unprivileged writer can still add to the file system of `fd`; empty when unknown.
    virtual std::optional<std::uint64_t> FreeBytes(int fd);
};

// The real calls; stateless, shared by every caller.
FileCalls& SystemFileCalls();

}  // namespace platform
