#include "platform/services/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The holder writes its process id into the file, for the message of the one turned away.
std::string HolderOf(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid = n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
    pid.erase(pid.find_last_not_of(" \n") + 1);
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) {
        return "another juggle-runner is using it";
    }
    return "another juggle-runner (process " + pid + ") is using it";
}

}  // namespace

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool DataDirLock::Acquire(const std::string& folder, std::string& error) {
    const std::string path = folder + "/.lock";
    // Not following a link and not blocking on a FIFO; a lock file is small and plain.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                    0644);
    if (fd < 0) {
        error = "cannot open its lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "its lock file " + path + " is not a regular file";
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        error = reason == EWOULDBLOCK ? HolderOf(fd)
                                      : "cannot lock " + path + ": " + std::strerror(reason);
        ::close(fd);
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        ssize_t ignored = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)ignored;  // the id only improves a message
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
    return true;
}

}  // namespace platform
