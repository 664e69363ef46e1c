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

// A new, empty file at `path`, opened for writing. Nothing at that name is trusted: it is
// removed and the file created exclusively, so a link there is replaced, never followed.
int CreateFresh(const std::string& path, FileCalls& calls, std::string& error) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = calls.Open(path.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        if (calls.Unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = ErrnoText("cannot remove the old " + path);
            return -1;
        }
        fd = calls.Open(path.c_str(), flags, 0644);
    }
    if (fd < 0) {
        error = ErrnoText("cannot create " + path);
    }
    return fd;
}

bool WriteAllThrough(FileCalls& calls, int fd, const std::string& contents) {
    return WriteAllWith(
        [&calls, fd](const char* from, std::size_t count) { return calls.Write(fd, from, count); },
        contents.data(), contents.size());
}

}  // namespace

bool ReplaceFileDurably(const std::string& path, const std::string& contents, std::string& error,
                        FileCalls& calls) {
    const std::string temporary = path + ".tmp";
    int fd = CreateFresh(temporary, calls, error);
    if (fd < 0) {
        return false;
    }
    bool ok = WriteAllThrough(calls, fd, contents);
    if (!ok) {
        error = ErrnoText("cannot write " + temporary);
    } else if (calls.Fsync(fd) != 0) {
        error = ErrnoText("cannot flush " + temporary);
        ok = false;
    }
    if (calls.Close(fd) != 0 && ok) {
        error = ErrnoText("cannot close " + temporary);
        ok = false;
    }
    if (ok && calls.Rename(temporary.c_str(), path.c_str()) != 0) {
        error = ErrnoText("cannot rename " + temporary + " to " + path);
        ok = false;
    }
    if (!ok) {
        calls.Unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(FolderOf(path), error);
}

std::string SetFileAside(const std::string& path, const std::string& suffix, std::string& error,
                         FileCalls& calls) {
    for (int n = 1; n < 100000; ++n) {
        std::string candidate = path + suffix + "-" + std::to_string(n);
        struct stat info;
        if (::lstat(candidate.c_str(), &info) == 0) {
            continue;
        }
        if (calls.Rename(path.c_str(), candidate.c_str()) != 0) {
            error = ErrnoText("cannot rename " + path + " to " + candidate);
            return std::string();
        }
        std::string ignored;
        SyncFolder(FolderOf(path), ignored);
        return candidate;
    }
    error = "no free name to set " + path + " aside";
    return std::string();
}

}  // namespace platform
