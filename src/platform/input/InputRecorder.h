#pragma once
// Writes every frame's input as a replay: a header line with the build version, the seed and
// the scene the run began in, then the frame-stamped events in the same JSON Lines form that
// scripts use.

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/input/Input.h"

namespace platform {

class InputRecorder {
  public:
    // Opens `path` for writing; on failure Ok() is false and Error() says why.
    // `scene` is the first scene of the run; an empty name writes no scene.
    InputRecorder(const std::string& path, const std::string& version, std::uint32_t seed,
                  const std::string& scene = {});

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }
    void Record(long frameNumber, const InputFrame& frame, int screenWidth, int screenHeight);

  private:
    std::ofstream out_;
    bool ok_ = false;
    std::string error_;
    Vector2 lastPosition_{-1, -1};
};

}  // namespace platform
