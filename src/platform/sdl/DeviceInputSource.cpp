#include "platform/sdl/DeviceInputSource.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {
bool KeyFromSdl(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_a:
            key = Key::A;
            return true;
        case SDLK_d:
            key = Key::D;
            return true;
        case SDLK_w:
            key = Key::W;
            return true;
        case SDLK_s:
            key = Key::S;
            return true;
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_ESCAPE:
            key = Key::Escape;
            return true;
        case SDLK_RETURN:
            key = Key::Return;
            return true;
        case SDLK_F12:
            key = Key::F12;
            return true;
        default:
            return false;
    }
}
}  // namespace

void DeviceInputSource::SetSizes(int windowWidth, int windowHeight, int drawableWidth,
                                 int drawableHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
}

Vector2 DeviceInputSource::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    return {x * sx, (static_cast<float>(windowHeight_) - y) * sy};
}

Vector2 DeviceInputSource::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(drawableWidth_),
            (1.0f - y) * static_cast<float>(drawableHeight_)};
}

void DeviceInputSource::PushPointer(Event::Type type, Vector2 position) {
    lastPosition_ = position;
    // Runs of moves collapse into the latest one.
    if (type == Event::Type::Move && !queue_.empty() && queue_.back().type == Event::Type::Move) {
        queue_.back().position = position;
        return;
    }
    queue_.push_back({type, position, Key::Space});
}

bool DeviceInputSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            const Vector2 at =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN && owner_ == Owner::None) {
                owner_ = Owner::Mouse;
                PushPointer(Event::Type::Down, at);
            } else if (event.type == SDL_MOUSEBUTTONUP && owner_ == Owner::Mouse) {
                owner_ = Owner::None;
                PushPointer(Event::Type::Up, at);
                HandOver();
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger) {
                return false;
            }
            PushPointer(Event::Type::Move, FromWindow(static_cast<float>(event.motion.x),
                                                      static_cast<float>(event.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return false;
            }
            HandleFinger(event.type, static_cast<long long>(event.tfinger.fingerId),
                         FromNormalised(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            if (!KeyFromSdl(event.key.keysym.sym, key)) {
                return false;
            }
            const bool held = std::find(heldKeys_.begin(), heldKeys_.end(), key) != heldKeys_.end();
            if (event.type == SDL_KEYDOWN && !held) {
                heldKeys_.push_back(key);
                queue_.push_back({Event::Type::KeyDown, {}, key});
            } else if (event.type == SDL_KEYUP && held) {
                heldKeys_.erase(std::find(heldKeys_.begin(), heldKeys_.end(), key));
                queue_.push_back({Event::Type::KeyUp, {}, key});
            }
            return true;
        }
        default:
            return false;
    }
}

void DeviceInputSource::HandleFinger(std::uint32_t type, long long finger, Vector2 at) {
    auto known = std::find_if(fingers_.begin(), fingers_.end(),
                              [finger](const Finger& f) { return f.id == finger; });
    if (type == SDL_FINGERUP) {
        if (known != fingers_.end()) {
            fingers_.erase(known);
        }
        if (owner_ == Owner::Finger && finger == finger_) {
            owner_ = Owner::None;
            PushPointer(Event::Type::Up, at);
            HandOver();
        }
        return;
    }
    // A motion of a finger never seen going down counts as its going down (SDL does the same).
    if (known == fingers_.end()) {
        fingers_.push_back({finger, at});
    } else {
        known->position = at;
    }
    if (owner_ == Owner::None) {
        owner_ = Owner::Finger;
        finger_ = finger;
        PushPointer(Event::Type::Down, at);
    } else if (owner_ == Owner::Finger && finger == finger_ && type == SDL_FINGERMOTION) {
        PushPointer(Event::Type::Move, at);
    }
}

void DeviceInputSource::HandOver() {
    if (owner_ != Owner::None || fingers_.empty()) {
        return;
    }
    owner_ = Owner::Finger;
    finger_ = fingers_.front().id;
    PushPointer(Event::Type::Down, fingers_.front().position);
}

void DeviceInputSource::ReleaseAll() {
    fingers_.clear();
    if (owner_ != Owner::None) {
        owner_ = Owner::None;
        PushPointer(Event::Type::Up, lastPosition_);
    }
    for (Key key : heldKeys_) {
        queue_.push_back({Event::Type::KeyUp, {}, key});
    }
    heldKeys_.clear();
}

void DeviceInputSource::Sample(long, int, int, InputFrame& frame) {
    bool tookDown = false;
    bool tookUp = false;
    while (!queue_.empty()) {
        const Event& e = queue_.front();
        if (e.type == Event::Type::Down) {
            if (tookDown || tookUp) {
                break;  // a second press waits for the next frame
            }
            tookDown = true;
            frame.pointerDown = true;
            frame.pointerPosition = e.position;
            positionKnown_ = true;
        } else if (e.type == Event::Type::Up) {
            if (tookUp) {
                break;
            }
            tookUp = true;
            frame.pointerUp = true;
            frame.pointerPosition = e.position;
            positionKnown_ = true;
        } else if (e.type == Event::Type::Move) {
            if (tookUp) {
                break;  // moves after a release belong to the next frame
            }
            frame.pointerPosition = e.position;
            positionKnown_ = true;
        } else if (e.type == Event::Type::KeyDown) {
            frame.keysDown.push_back(e.key);
        } else {
            frame.keysUp.push_back(e.key);
        }
        queue_.pop_front();
    }
    frame.pointerPresent = positionKnown_;
    frame.returnedToForeground = returned_;
    returned_ = false;
}

}  // namespace platform
