#include "platform/input/InputRecorder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/input/ScriptInput.h"

namespace platform {

InputRecorder::InputRecorder(const std::string& path, const std::string& version,
                             std::uint32_t seed, const std::string& scene)
    : out_(path, std::ios::trunc) {
    if (!out_) {
        error_ = path + ": cannot open the file for writing";
        return;
    }
    nlohmann::ordered_json header;
    header["replay"] = 1;
    header["version"] = version;
    header["seed"] = seed;
    if (!scene.empty()) {
        header["scene"] = scene;
    }
    out_ << header.dump() << '\n';
    ok_ = static_cast<bool>(out_);
}

void InputRecorder::Record(long frameNumber, const InputFrame& frame, int screenWidth,
                           int screenHeight) {
    if (!ok_) {
        return;
    }
    Vector2 fraction(frame.pointerPosition.x / static_cast<float>(std::max(1, screenWidth)),
                     frame.pointerPosition.y / static_cast<float>(std::max(1, screenHeight)));
    fraction = glm::clamp(fraction, Vector2(0.0f), Vector2(1.0f));
    auto emit = [&](InputEvent::Type type) {
        InputEvent e;
        e.frame = frameNumber;
        e.type = type;
        e.position = fraction;
        out_ << FormatInputEvent(e) << '\n';
    };
    if (frame.pointerDown) {
        emit(InputEvent::Type::Down);
    } else if (frame.pointerHeld && fraction != lastPosition_) {
        emit(InputEvent::Type::Move);
    }
    if (frame.pointerUp) {
        emit(InputEvent::Type::Up);
    }
    lastPosition_ = fraction;
    auto emitKeys = [&](const std::vector<Key>& keys, InputEvent::Type type) {
        for (Key k : keys) {
            InputEvent e;
            e.frame = frameNumber;
            e.type = type;
            e.key = k;
            out_ << FormatInputEvent(e) << '\n';
        }
    };
    emitKeys(frame.keysDown, InputEvent::Type::KeyDown);
    emitKeys(frame.keysUp, InputEvent::Type::KeyUp);
    out_.flush();
}

}  // namespace platform
