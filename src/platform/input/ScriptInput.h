#pragma once
// Input from a JSON Lines script: one event per line, stamped with the frame it happens in.
// Pointer positions are fractions of the screen (0..1, origin bottom left), so a script plays
// the same on any window size:
//
//   {"frame":10,"type":"down","x":0.5,"y":0.3}
//   {"frame":12,"type":"move","x":0.6,"y":0.3}
//   {"frame":20,"type":"up","x":0.6,"y":0.3}
//   {"frame":30,"type":"key_down","key":"space"}
//   {"frame":31,"type":"key_up","key":"space"}
//   {"frame":40,"type":"foreground"}      the app came back from the background
//
// A first line {"replay":2,"version":"...","seed":N,"scene":"..."} marks a recorded replay; the
// scene (the one the run began in) may be left out by older recordings. A replay of format 2
// ends with {"replayEnd":N}, the number of frames recorded: one without it was cut short and is
// refused. Format 1 replays (no closing line) still play; later formats are refused.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

struct InputEvent {
    enum class Type { Down, Move, Up, KeyDown, KeyUp, Foreground };
    long frame = 0;
    Type type = Type::Move;
    Vector2 position{0, 0};  // fractions of the screen
    Key key = Key::Space;
};

// The replay format this build writes, and the newest it reads.
inline constexpr int kReplayFormat = 2;
// Frame numbers in scripts and replays, as for --frames (where a long holds that many).
inline constexpr long kLargestScriptFrame = std::numeric_limits<long>::max() < 999999999999LL
                                                ? std::numeric_limits<long>::max()
                                                : static_cast<long>(999999999999LL);

struct ReplayHeader {
    int format = kReplayFormat;
    std::string version;
    std::uint32_t seed = 0;
    std::string scene;  // empty: not recorded
};

struct InputScript {
    std::vector<InputEvent> events;  // sorted by frame, stable
    std::optional<ReplayHeader> header;
    std::optional<long> recordedFrames;  // from a replay's closing line
};

// Scripts and replays larger than this are refused: about a million recorded frames.
inline constexpr std::size_t kInputScriptLimit = std::size_t(64) << 20;

// Parses a script; on failure returns false and sets `error` to "FILE:LINE: field 'F' ...".
[[nodiscard]] bool ParseInputScript(const std::string& text, const std::string& fileName,
                                    InputScript& script, std::string& error);
// Reads and parses the file; only a regular file of at most kInputScriptLimit bytes is read.
[[nodiscard]] bool LoadInputScript(const std::string& path, InputScript& script,
                                   std::string& error);
// The lines Parse reads back as the same event and header; a replay header without a scene
// leaves the field out.
std::string FormatInputEvent(const InputEvent& event);
std::string FormatReplayHeader(const ReplayHeader& header);
std::string FormatReplayEnd(long frames);

class ScriptInputSource : public InputSource {
  public:
    explicit ScriptInputSource(InputScript script);
    void Sample(long frameNumber, int screenWidth, int screenHeight, InputFrame& frame) override;
    bool Finished() const { return next_ >= script_.events.size(); }

  private:
    InputScript script_;
    size_t next_ = 0;
};

}  // namespace platform
