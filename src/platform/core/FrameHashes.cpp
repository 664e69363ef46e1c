#include "platform/core/FrameHashes.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/StateHash.h"

namespace platform {

bool FrameHashes::WriteTo(const std::string& path, std::string& error) {
    path_ = path;
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_) {
        error = "cannot write the frame hashes to " + path;
        return false;
    }
    return true;
}

bool FrameHashes::Close(std::string& error) {
    if (!file_.is_open()) {
        return true;
    }
    errno = 0;
    file_.flush();
    const bool written = static_cast<bool>(file_);
    file_.close();
    if (!written || !file_) {
        error = "cannot write the frame hashes to " + path_ + ": " +
                (errno != 0 ? std::strerror(errno) : "write failed");
        return false;
    }
    return true;
}

void FrameHashes::Run() {
    last_ = HashSceneState(engine_);
    StateHasher chain;
    chain.Add(trail_);
    chain.Add(last_);
    // The old trail feeds the new one, so earlier frames still bear on it.
    trail_ = chain.Value();
    if (file_.is_open()) {
        file_ << engine_.GetTime().frameCount << ' ' << HashText(last_) << '\n';
    }
}

}  // namespace platform
