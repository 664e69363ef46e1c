/*
 * Folds each frame's state hash into a running trail and, while a file is open, writes it beside
 * the frame number.
 */
#include "platform/core/FrameHashes.h"

#include "platform/core/Engine.h"
#include "platform/core/StateHash.h"

namespace platform {

bool FrameHashes::WriteTo(const std::string& path, std::string& error) {
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_) {
        error = "cannot write the frame hashes to " + path;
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
