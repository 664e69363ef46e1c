/*
 * Turns what a source delivers for a frame into the state the game queries. BeginFrame rebuilds
 * the frame, updates the held keys, shows the result to the observer and then eases the horizontal
 * axis. Down and up edges last one frame, while held keys, pointer position and the axis carry
 * over.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
struct KeyNameEntry {
    Key key;
    const char* name;
};
constexpr KeyNameEntry kKeyNames[] = {
    {Key::Left, "left"},   {Key::Right, "right"},   {Key::Up, "up"},         {Key::Down, "down"},
    {Key::A, "a"},         {Key::D, "d"},           {Key::W, "w"},           {Key::S, "s"},
    {Key::Space, "space"}, {Key::Escape, "escape"}, {Key::Return, "return"}, {Key::F12, "f12"},
};
constexpr float kAxisSensitivity = 3.0f;
}  // namespace

// Names must match exactly, in lower case; on failure `key` keeps its value.
bool ParseKey(const std::string& name, Key& key) {
    for (const auto& entry : kKeyNames) {
        if (name == entry.name) {
            key = entry.key;
            return true;
        }
    }
    return false;
}

const char* KeyName(Key key) {
    for (const auto& entry : kKeyNames) {
        if (entry.key == key) {
            return entry.name;
        }
    }
    return "unknown";
}

void Input::BeginFrame(long frameNumber, int screenWidth, int screenHeight, float deltaTime) {
    // Carried over so that a source with nothing to report leaves the pointer where and as it was.
    Vector2 lastPosition = frame_.pointerPosition;
    bool wasHeld = frame_.pointerHeld;
    frame_ = InputFrame{};
    frame_.pointerPosition = lastPosition;
    frame_.pointerHeld = wasHeld;
    if (source_) {
        source_->Sample(frameNumber, screenWidth, screenHeight, frame_);
    }
    // Up wins over down, so a tap within one frame does not leave the pointer held.
    if (frame_.pointerUp) {
        frame_.pointerHeld = false;
    } else if (frame_.pointerDown) {
        frame_.pointerHeld = true;
    }
    for (Key k : frame_.keysDown) {
        held_.insert(k);
    }
    // Releases come after presses, so a key in both lists ends up not held.
    for (Key k : frame_.keysUp) {
        held_.erase(k);
    }
    if (observer_) {
        observer_(frameNumber, frame_);
    }

    // Reads held_, so it must follow the key updates above.
    float target = GetAxisRaw("Horizontal");
    if (target != 0.0f && horizontal_ != 0.0f && (target > 0) != (horizontal_ > 0)) {
        horizontal_ = 0.0f;
    }
    float step = kAxisSensitivity * std::max(deltaTime, 0.0f);
    // Lands on the target when it is within a step, so the axis cannot overshoot. At 0.02 s the
    // step is 0.06: a reversal from 0.6 towards -1 snaps to 0, then reads -0.06.
    if (std::fabs(target - horizontal_) <= step) {
        horizontal_ = target;
    } else {
        horizontal_ += target > horizontal_ ? step : -step;
    }
}

bool Input::GetKeyDown(Key key) const {
    return std::find(frame_.keysDown.begin(), frame_.keysDown.end(), key) != frame_.keysDown.end();
}

bool Input::GetKeyUp(Key key) const {
    return std::find(frame_.keysUp.begin(), frame_.keysUp.end(), key) != frame_.keysUp.end();
}

float Input::GetAxisRaw(const std::string& name) const {
    if (name != "Horizontal") {
        return 0.0f;
    }
    // Opposite keys cancel to 0.
    float value = 0.0f;
    if (GetKey(Key::Left) || GetKey(Key::A)) {
        value -= 1.0f;
    }
    if (GetKey(Key::Right) || GetKey(Key::D)) {
        value += 1.0f;
    }
    return value;
}

float Input::GetAxis(const std::string& name) const {
    return name == "Horizontal" ? horizontal_ : 0.0f;
}

}  // namespace platform
