#pragma once
// Input from the window's device events. The left mouse button and the first finger on a touch
// screen are both the primary pointer, as one stream: events SDL makes up from the other kind
// (mouse events from touches, touches from the mouse) are ignored, and while one pointer is
// down the other kind is ignored until it lifts. Keys: arrows, A/D/W/S, space, return, Escape
// and F12 reach Input as they are.
//
// Several fingers: the one that went down first is the pointer and keeps it whatever the others
// do (they go down, move and lift unseen). When it lifts while others are still down, the one
// of them that went down first takes over at once: the pointer goes up where the first lifted
// and, in the next frame, down where the other is, and follows it from there.
//
// Events are queued as they arrive and handed out frame by frame. A frame takes at most one
// press and then one release: a tap within one frame reads as down and up together, and a
// second press waits for the next frame, so no press is lost however fast the events come.

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/input/Input.h"

union SDL_Event;

namespace platform {

class DeviceInputSource : public InputSource {
  public:
    // Window size in screen coordinates and drawable size in pixels (they differ on high-DPI
    // screens); pointer positions are reported in drawable pixels, origin bottom left.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Takes one SDL event; returns true when it was input this source uses.
    bool HandleEvent(const SDL_Event& event);
    // Forgets held pointer and keys (on focus loss, so nothing stays stuck down); the releases
    // are delivered in the next frame.
    void ReleaseAll();
    // The app came back to the foreground: the next frame says so (Input::ReturnedToForeground).
    void NoteReturnToForeground() { returned_ = true; }

    void Sample(long frameNumber, int screenWidth, int screenHeight, InputFrame& frame) override;

  private:
    enum class Owner { None, Mouse, Finger };
    struct Event {
        enum class Type { Down, Move, Up, KeyDown, KeyUp };
        Type type = Type::Move;
        Vector2 position{0, 0};
        Key key = Key::Space;
    };

    struct Finger {
        long long id = 0;
        Vector2 position{0, 0};
    };

    void PushPointer(Event::Type type, Vector2 position);
    void HandleFinger(std::uint32_t type, long long finger, Vector2 at);
    // A finger still down takes the pointer over, if there is one.
    void HandOver();
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalised(float x, float y) const;

    std::deque<Event> queue_;
    Owner owner_ = Owner::None;
    long long finger_ = 0;         // the finger that is the pointer, while owner_ is Finger
    std::vector<Finger> fingers_;  // every finger down, in the order they went down
    std::vector<Key> heldKeys_;
    bool positionKnown_ = false;
    bool returned_ = false;
    Vector2 lastPosition_{0, 0};
    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
};

}  // namespace platform
