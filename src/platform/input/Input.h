#pragma once
// What the game reads of the player's input, sampled once at the start of each frame so that
// every reader in a frame sees the same values. The primary pointer is the first touch or the
// left mouse button; positions are pixels with the origin at the bottom left, y up.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class Key { Left, Right, Up, Down, A, D, W, S, Space, Escape, Return, F12 };

bool ParseKey(const std::string& name, Key& key);
const char* KeyName(Key key);

// One frame of raw input as a source delivers it.
struct InputFrame {
    bool pointerDown = false;  // went down this frame
    bool pointerUp = false;    // went up this frame
    bool pointerHeld = false;  // is down at the end of this frame
    bool pointerPresent = false;
    Vector2 pointerPosition{0, 0};  // pixels, origin bottom left
    std::vector<Key> keysDown;
    std::vector<Key> keysUp;
    // The app came back to the foreground (a hidden page shown again, a window that got its
    // focus back or was restored) just before this frame.
    bool returnedToForeground = false;
};

// Produces the input of each frame. Implementations: the window's device events, a script,
// a replay, the autoplay bot.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Fills `frame` for frame number `frameNumber` (1 for the first frame) on a screen of the
    // given size. Keys held from earlier frames are tracked by Input itself.
    virtual void Sample(long frameNumber, int screenWidth, int screenHeight, InputFrame& frame) = 0;
};

class Input {
  public:
    // Frame sampling, called by the engine.
    void BeginFrame(long frameNumber, int screenWidth, int screenHeight, float deltaTime);
    void SetSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* Source() const { return source_.get(); }
    // Recorders see each sampled frame (for --record).
    using FrameObserver = std::function<void(long, const InputFrame&)>;
    void SetObserver(FrameObserver observer) { observer_ = std::move(observer); }

    // Pointer (button 0 is the primary pointer; others read as not pressed).
    bool GetMouseButtonDown(int button) const { return button == 0 && frame_.pointerDown; }
    bool GetMouseButtonUp(int button) const { return button == 0 && frame_.pointerUp; }
    bool GetMouseButton(int button) const { return button == 0 && pointerHeldOrDown(); }
    Vector2 MousePosition() const { return frame_.pointerPosition; }
    int TouchCount() const { return pointerHeldOrDown() ? 1 : 0; }

    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    bool GetKey(Key key) const { return held_.count(key) > 0; }

    // "Horizontal": -1 .. 1 from left/right arrows and A/D, eased towards the pressed value
    // (3 units per second, snapping through zero on a reversal). Unknown names read 0.
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;

    // True in the first frame after the app came back from the background.
    bool ReturnedToForeground() const { return frame_.returnedToForeground; }

    const InputFrame& CurrentFrame() const { return frame_; }

  private:
    bool pointerHeldOrDown() const { return frame_.pointerHeld || frame_.pointerDown; }

    std::shared_ptr<InputSource> source_;
    FrameObserver observer_;
    InputFrame frame_;
    std::set<Key> held_;
    float horizontal_ = 0.0f;
};

}  // namespace platform
