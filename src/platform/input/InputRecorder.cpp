#include "platform/input/InputRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/RegularFile.h"
#include "platform/input/ScriptInput.h"

namespace platform {

InputRecorder::InputRecorder(const std::string& path, const std::string& version,
                             std::uint32_t seed, const std::string& scene)
    : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ < 0) {
        error_ = path + ": cannot open the file for writing: " + std::strerror(errno);
        return;
    }
    const std::string line =
        FormatReplayHeader(ReplayHeader{kReplayFormat, version, seed, scene}) + '\n';
    // Not logged: the caller refuses to start with Error().
    ok_ = WriteAll(fd_, line.data(), line.size());
    if (!ok_) {
        error_ = path + ": cannot write: " + std::strerror(errno);
    }
}

InputRecorder::~InputRecorder() {
    Close();
}

void InputRecorder::Fail(const std::string& what) {
    // Keeps the first error, and must run right after the failed call, while errno still belongs
    // to it.
    if (ok_) {
        error_ = path_ + ": " + what + ": " + std::strerror(errno);
    }
    ok_ = false;
}

bool InputRecorder::Write(const std::string& lines) {
    if (!ok_ || lines.empty()) {
        return ok_;
    }
    if (!WriteAll(fd_, lines.data(), lines.size())) {
        Fail("cannot write");
    }
    return ok_;
}

bool InputRecorder::Close() {
    if (fd_ >= 0) {
        Write(FormatReplayEnd(std::max(frames_, 1L)) + '\n');
        if (::close(fd_) != 0) {
            Fail("cannot write");
        }
        fd_ = -1;
    }
    return ok_;
}

void InputRecorder::Record(long frameNumber, const InputFrame& frame, int screenWidth,
                           int screenHeight) {
    if (!ok_) {
        return;
    }
    frames_ = std::max(frames_, frameNumber);
    std::string lines;
    Vector2 fraction(frame.pointerPosition.x / static_cast<float>(std::max(1, screenWidth)),
                     frame.pointerPosition.y / static_cast<float>(std::max(1, screenHeight)));
    fraction = glm::clamp(fraction, Vector2(0.0f), Vector2(1.0f));
    auto emit = [&](InputEvent::Type type) {
        InputEvent e;
        e.frame = frameNumber;
        e.type = type;
        e.position = fraction;
        lines += FormatInputEvent(e) + '\n';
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
            lines += FormatInputEvent(e) + '\n';
        }
    };
    emitKeys(frame.keysDown, InputEvent::Type::KeyDown);
    emitKeys(frame.keysUp, InputEvent::Type::KeyUp);
    // So that a replay holds the run where the recorded one waited for the player.
    if (frame.returnedToForeground) {
        InputEvent e;
        e.frame = frameNumber;
        e.type = InputEvent::Type::Foreground;
        lines += FormatInputEvent(e) + '\n';
    }
    Write(lines);
}

}  // namespace platform
