#pragma once
// Where the game keeps its files: the per-user data folder unless --data-dir says otherwise.

#include <string>

namespace platform {

// $XDG_DATA_HOME/juggle-runner, or ~/.local/share/juggle-runner when that is unset or relative;
// in the browser /data, the page's persistent (IndexedDB) folder.
std::string DefaultDataDir();

// Creates the folder and its parents when missing. On failure returns false and sets `error`.
[[nodiscard]] bool EnsureDirectory(const std::string& path, std::string& error);

// Makes and removes a file in the folder, which must exist, to learn whether the game's files can
// be saved there. On failure returns false and sets `error` to the reason.
[[nodiscard]] bool CheckFolderWritable(const std::string& path, std::string& error);

}  // namespace platform
