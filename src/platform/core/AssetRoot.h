#pragma once
// Where the game's read-only data (stages, fonts) is found at run time, never a path baked in
// when the build was configured, so a build folder can be moved or copied whole:
//   1. $JR_ASSET_ROOT, when set (a binary run away from its build);
//   2. the folder "assets" beside the executable, or beside one of its two parent folders (the
//      build puts it beside the game; test and benchmark programs sit in sub-folders);
//   3. in the browser, /assets, the data preloaded with the page.
// When none exists, "assets" relative to the working folder, so the error names a real path.

#include <string>

namespace platform {

std::string AssetRoot();

// AssetRoot() + "/" + relative.
std::string AssetPath(const std::string& relative);

}  // namespace platform
