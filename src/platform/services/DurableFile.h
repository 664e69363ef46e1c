#pragma once
// File operations that survive a crash or power cut at any moment.

#include <string>

#include "platform/services/FileCalls.h"

namespace platform {

// Replaces the file at `path` with `contents`: writes a temporary file beside it, flushes it to
// disk, renames it over the old one and flushes the folder. Afterwards the file holds either the
// old or the new contents, never a mix. On failure returns false, sets `error` and leaves the
// old file as it was.
//
// The temporary file (`path` + ".tmp") is always made afresh: whatever has that name (a file left
// by a crash, a link, a FIFO) is removed first, and the new one is created exclusively without
// following links, so the save never writes through a link or blocks on a FIFO.
[[nodiscard]] bool ReplaceFileDurably(const std::string& path, const std::string& contents,
                                      std::string& error, FileCalls& calls = SystemFileCalls());

// Moves a file out of the way under `path` + suffix + "-<n>" with the first n that is free, so an
// earlier set-aside file is never overwritten. Returns the new name, or "" and sets `error`.
std::string SetFileAside(const std::string& path, const std::string& suffix, std::string& error,
                         FileCalls& calls = SystemFileCalls());

}  // namespace platform
