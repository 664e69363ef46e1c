#pragma once
// Hashes the game's state (HashSceneState) at the end of every frame, after the frame's
// destructions and scene changes. It keeps the last frame's hash and a trail that folds in every
// frame's hash in turn, so two runs with equal trails agreed on every frame; with a file open it
// also writes one line per frame ("frame hash") for finding the first frame two runs part.

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/core/EngineModule.h"

namespace platform {

class Engine;

class FrameHashes : public EngineModule {
  public:
    explicit FrameHashes(Engine& engine) : EngineModule(FramePhase::EndOfFrame), engine_(engine) {}

    // Writes every frame's line to `path` from now on; false (with `error`) when it cannot.
    [[nodiscard]] bool WriteTo(const std::string& path, std::string& error);
    // Writes out what is still buffered and closes the file; false (with `error`) when any of
    // the lines could not be written (a full disk shows only when the buffer goes out).
    [[nodiscard]] bool Close(std::string& error);

    std::uint64_t Last() const { return last_; }
    std::uint64_t Trail() const { return trail_; }

    void Run() override;

  private:
    Engine& engine_;
    std::uint64_t last_ = 0;
    std::uint64_t trail_ = 0;
    std::ofstream file_;
    std::string path_;
};

}  // namespace platform
