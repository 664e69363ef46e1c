#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Called once S_ISREG has failed, so the last return covers whatever kind the tests above it don't
// name.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a regular file";
    }
    return "not a regular file";
}

std::string TooLarge(std::size_t size, std::size_t limit) {
    return "too large: " + std::to_string(size) + " bytes, the limit is " + std::to_string(limit);
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::size_t sizeLimit, std::string& contents,
                     bool& missing, std::string& error) {
    missing = false;
    contents.clear();
    // Non-blocking, so that opening a FIFO with no writer returns at once; the type is then
    // checked on what was opened, not on the name, which may change in between.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR: a folder on the way does not exist either (a plain file stands in its place).
        missing = errno == ENOENT || errno == ENOTDIR;
        error = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = std::string("cannot be examined: ") + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = KindOf(info.st_mode);
        ::close(fd);
        return false;
    }
    // A file of exactly sizeLimit bytes still passes. The cast makes the signed st_size comparable
    // with the unsigned limit.
    if (static_cast<unsigned long long>(info.st_size) > sizeLimit) {
        error = TooLarge(static_cast<std::size_t>(info.st_size), sizeLimit);
        ::close(fd);
        return false;
    }
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = std::string("cannot be read: ") + std::strerror(errno);
            ::close(fd);
            contents.clear();
            return false;
        }
        if (n == 0) {
            break;
        }
        // The file may grow while it is read.
        if (contents.size() + static_cast<std::size_t>(n) > sizeLimit) {
            // With a limit of 100, 90 bytes held and 20 more read, this reports 110 and fails, so
            // the caller gets an empty string and not a cut-off file.
            error = TooLarge(contents.size() + static_cast<std::size_t>(n), sizeLimit);
            ::close(fd);
            contents.clear();
            return false;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    return WriteAllWith(
        [fd](const char* from, std::size_t count) { return ::write(fd, from, count); }, data, size);
}

// Opening empties an existing file, so a failure after that point leaves it empty or partly
// written.
bool WriteWholeFile(const std::string& path, const std::string& contents, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!WriteAll(fd, contents.data(), contents.size())) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace platform
