#include "platform/services/DataDir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// ENOENT for a file made in a folder that exists means the file system takes no new files there
// (/proc, /sys); the bare "No such file or directory" would send the player looking for the folder.
std::string CreationRefused(int error) {
    if (error == ENOENT) {
        return "this file system does not allow new files here";
    }
    return std::strerror(error);
}
}  // namespace

std::string DefaultDataDir() {
#if defined(__EMSCRIPTEN__)
    // The page mounts the browser's persistent file system there (web/page.js).
    return "/data";
#endif
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    std::string base = Environment("XDG_DATA_HOME");
    if (base.empty() || base[0] != '/') {
        std::string home = Environment("HOME");
        base = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    return base + "/juggle-runner";
}

bool EnsureDirectory(const std::string& path, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code)) {
        return true;
    }
    // The nearest part of the path that exists tells what is in the way.
    std::filesystem::path existing = std::filesystem::path(path);
    while (!existing.empty() && !std::filesystem::exists(existing, code)) {
        existing = existing.parent_path();
    }
    if (!existing.empty() && !std::filesystem::is_directory(existing, code)) {
        error = existing.string() + " is a file, not a folder";
        return false;
    }
    std::filesystem::create_directories(path, code);
    if (code || !std::filesystem::is_directory(path)) {
        if (!code) {
            error = "not a folder";
        } else if (code.value() == ENOENT && !existing.empty()) {
            error = "cannot create it in " + existing.string() + ": " + CreationRefused(ENOENT);
        } else {
            error = code.message();
        }
        return false;
    }
    return true;
}

bool CheckFolderWritable(const std::string& path, std::string& error) {
    const std::string probe = path + "/.write-check-" + std::to_string(::getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "no file can be saved in it: " + CreationRefused(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace platform
