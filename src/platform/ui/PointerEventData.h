#pragma once
// One pointer's state as the event system hands it to pointer and drag hooks. Positions are
// screen pixels, origin bottom left, y up (as Input reports them).

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

struct PointerEventData {
    Vector2 position{0, 0};       // where the pointer is now
    Vector2 delta{0, 0};          // movement since the previous frame
    Vector2 pressPosition{0, 0};  // where it went down
    int button = 0;               // 0: the primary pointer (first touch or left mouse button)
    int clickCount = 0;           // 1 on the first click; rises for quick repeated clicks
    double clickTime = 0.0;       // unscaled time of the last click

    Ref<SceneObject> pointerEnter;     // top-most raycast target under the pointer
    Ref<SceneObject> rawPointerPress;  // raycast target hit when the pointer went down
    Ref<SceneObject> pointerPress;     // object that took the press (gets up and click)
    Ref<SceneObject> pointerDrag;      // object that takes the drag events of this press

    bool eligibleForClick = false;  // cleared once a drag starts on another object than the press
    bool dragging = false;
    bool useDragThreshold = true;
};

}  // namespace platform
