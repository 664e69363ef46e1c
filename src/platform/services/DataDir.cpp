#include "platform/services/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}
}  // namespace

std::string DefaultDataDir() {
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
    std::filesystem::create_directories(path, code);
    if (code || !std::filesystem::is_directory(path)) {
        error = code ? code.message() : std::string("not a directory");
        return false;
    }
    return true;
}

}  // namespace platform
