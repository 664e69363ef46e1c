#pragma once
// Reading and writing whole files by path, with reasons a player can act on when it fails.
//
// Reads accept only regular files and only up to a size limit: a FIFO or a device in a file's
// place would block or never end, and a huge file would stall the game while it is parsed.

#include <cerrno>
#include <cstddef>
#include <string>

namespace platform {

// Reads the whole file into `contents`. On failure returns false and sets `error` to the reason
// without the path ("a folder, not a file", "too large: 5000000 bytes, the limit is 1048576",
// "cannot be opened: Permission denied"); `missing` is set when nothing exists at the path.
[[nodiscard]] bool ReadRegularFile(const std::string& path, std::size_t sizeLimit,
                                   std::string& contents, bool& missing, std::string& error);

// Creates or truncates the file and writes `contents`, checking every write and the close (a
// full disk often shows only there). Not crash-safe: see ReplaceFileDurably for that. On failure
// returns false and sets `error` to the reason with the path.
[[nodiscard]] bool WriteWholeFile(const std::string& path, const std::string& contents,
                                  std::string& error);

// Writes all of `data` through `write` (a call shaped like write(2) without its descriptor),
// retrying short writes and interruptions. On failure returns false with errno set (ENOSPC when
// the device took nothing).
template <typename WriteCall>
[[nodiscard]] bool WriteAllWith(WriteCall&& write, const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const auto n = write(data + written, size - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// WriteAllWith on a file descriptor.
[[nodiscard]] bool WriteAll(int fd, const char* data, std::size_t size);

}  // namespace platform
