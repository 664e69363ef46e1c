/*
 * Replaces or renames files so that the result survives a power cut. Both public functions finish
 * with a rename and then flush the containing folder through SyncFolder(), because the rename
 * itself lives in the folder, not in the file. Errors are returned as text built from errno.
 */
#include "platform/services/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/RegularFile.h"

namespace platform {

namespace {

std::string ErrnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Works on the text alone: "prefs.json" gives ".", "/prefs.json" gives "/" and "/data/prefs.json"
// gives "/data".
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Makes a finished rename durable; without it a power cut can bring back the old directory entry.
bool SyncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText("cannot open folder " + folder);
        return false;
    }
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    if (!ok) {
        error = ErrnoText("cannot flush folder " + folder);
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool ReplaceFileDurably(const std::string& path, const std::string& contents, std::string& error) {
    // Beside the target, so the rename stays within one file system. A leftover from an
    // interrupted run is truncated and reused.
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText("cannot create " + temporary);
        return false;
    }
    bool ok = WriteAll(fd, contents.data(), contents.size());
    if (!ok) {
        error = ErrnoText("cannot write " + temporary);
    } else if (::fsync(fd) != 0) {
        error = ErrnoText("cannot flush " + temporary);
        ok = false;
    }
    // Closing can still report a write error. It runs after a failure too, to release the
    // descriptor, but then the first error text is kept.
    if (::close(fd) != 0 && ok) {
        error = ErrnoText("cannot close " + temporary);
        ok = false;
    }
    // Must come after the flush: renamed earlier, the new name could point to contents that never
    // reached the disk.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = ErrnoText("cannot rename " + temporary + " to " + path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(FolderOf(path), error);
}

std::string SetFileAside(const std::string& path, const std::string& suffix, std::string& error) {
    for (int n = 1; n < 100000; ++n) {
        std::string candidate = path + suffix + "-" + std::to_string(n);
        struct stat info;
        // Uses lstat so that a dangling symbolic link also counts as taken. With "-1" and "-2"
        // present, the file becomes "-3".
        if (::lstat(candidate.c_str(), &info) == 0) {
            continue;
        }
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            error = ErrnoText("cannot rename " + path + " to " + candidate);
            return std::string();
        }
        // The file already has its new name here, so a failed folder flush is not reported as a
        // failed move.
        std::string ignored;
        SyncFolder(FolderOf(path), ignored);
        return candidate;
    }
    error = "no free name to set " + path + " aside";
    return std::string();
}

}  // namespace platform
