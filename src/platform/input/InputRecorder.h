#pragma once
// Writes every frame's input as a replay: a header line with the build version, the seed and
// the scene the run began in, then the frame-stamped events in the same JSON Lines form that
// scripts use.
//
// Every frame's lines go out in one checked write. The first failure (a full disk, a file that
// cannot be written) ends the recording: Ok() stays false and Error() keeps the reason, for the
// caller to tell the player that the replay is incomplete.

#include <cstdint>
#include <string>

#include "platform/input/Input.h"

namespace platform {

class InputRecorder {
  public:
    // Opens `path` for writing; on failure Ok() is false and Error() says why.
    // `scene` is the first scene of the run; an empty name writes no scene.
    InputRecorder(const std::string& path, const std::string& version, std::uint32_t seed,
                  const std::string& scene = {});
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }
    void Record(long frameNumber, const InputFrame& frame, int screenWidth, int screenHeight);
    // Writes the closing line with the number of frames recorded and closes the file (some file
    // systems report a failed write only here); returns Ok().
    bool Close();

  private:
    bool Write(const std::string& lines);
    void Fail(const std::string& what);

    std::string path_;
    int fd_ = -1;
    bool ok_ = false;
    std::string error_;
    Vector2 lastPosition_{-1, -1};
    long frames_ = 0;
};

}  // namespace platform
