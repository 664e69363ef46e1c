#pragma once
// Base of the toolkit's components. It says which pointer events a component takes: the event
// system routes each event to the nearest object, from the hit one up through its ancestors,
// carrying an active component that takes it, and calls the hook on every component there.
// Components that only listen beside such a component (a paged view next to its ScrollRect)
// may derive from Component and override the hooks directly.

#include "platform/core/Component.h"

namespace platform {
class SceneObject;
}

namespace platform::ui {

enum PointerEvents : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kBeginDrag = 1u << 3,
    kDrag = 1u << 4,
    kEndDrag = 1u << 5,
    kAnyDrag = kBeginDrag | kDrag | kEndDrag,
};

class UiBehaviour : public Component {
  public:
    // A mask of PointerEvents.
    virtual unsigned HandledPointerEvents() const { return 0; }
    // Whether a press on it makes its object the current selection. By default anything that
    // takes pointer-down does; screen-wide controls (the joystick) opt out so that a tap on
    // them still counts as a tap outside the UI.
    virtual bool IsSelectable() const { return (HandledPointerEvents() & kPointerDown) != 0; }
    // False to get drag events from the first movement instead of after the drag threshold.
    virtual bool UsesDragThreshold() const { return true; }
    // True for a control laid over the game that leaves its presses to the game as well (the
    // joystick): a press on it still belongs to the game (EventSystem::PressBelongsToGame).
    virtual bool PassesPressesToGame() const { return false; }
};

// True when the object carries an active, enabled UiBehaviour that takes any of `events`.
bool TakesPointerEvent(const SceneObject& object, unsigned events);
// True when the object carries an active, enabled UiBehaviour that is selectable.
bool IsSelectableObject(const SceneObject& object);

}  // namespace platform::ui
