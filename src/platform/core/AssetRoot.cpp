/*
 * Finds the assets folder anew on each call, from the environment, the browser's fixed path or a
 * search upwards from the executable.
 */
#include "platform/core/AssetRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

#if !defined(__EMSCRIPTEN__)
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
    // With an error code, a missing or unreadable path gives false instead of an exception.
    std::error_code code;
    return fs::is_directory(path, code);
}

fs::path ExecutableFolder() {
    std::error_code code;
    const fs::path self = fs::read_symlink("/proc/self/exe", code);
    return code ? fs::path() : self.parent_path();
}

}  // namespace
#endif

std::string AssetRoot() {
    const char* given = std::getenv("JR_ASSET_ROOT");
    if (given != nullptr && *given != '\0') {
        return given;
    }
#if defined(__EMSCRIPTEN__)
    return "/assets";
#else
    fs::path folder = ExecutableFolder();
    // For /b/tests/unit/run this tries assets in /b/tests/unit, /b/tests and /b, in that order.
    for (int up = 0; up < 3 && !folder.empty(); ++up) {
        if (IsFolder(folder / "assets")) {
            return (folder / "assets").string();
        }
        folder = folder.parent_path();
    }
    return "assets";
#endif
}

std::string AssetPath(const std::string& relative) {
    return AssetRoot() + "/" + relative;
}

}  // namespace platform
