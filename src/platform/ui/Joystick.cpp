/*
 * Turns a held pointer into a direction with a length of at most 1 and moves the pad's graphics to
 * match. OnPointerDown places the background, and Follow then measures the pointer against it, on
 * the press and on each drag. Release puts values and graphics back to rest; OnDisable resets the
 * values alone and leaves the hiding to OnUpdate.
 */
#include "platform/ui/Joystick.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {
float Snap(float value, bool snap) {
    // Zero stays zero, so a stick inside its dead zone does not snap to a direction.
    if (!snap || value == 0.0f) {
        return value;
    }
    return value > 0.0f ? 1.0f : -1.0f;
}
}  // namespace

void Joystick::SetGraphics(RectTransform* background, RectTransform* handle) {
    background_ = background;
    handle_ = handle;
    // New graphics start hidden and centred, unless a finger is on the stick; then the next Follow
    // places the handle.
    if (!held_) {
        Release();
    }
}

float Joystick::Horizontal() const {
    return Snap(input_.x, snapX);
}

float Joystick::Vertical() const {
    return Snap(input_.y, snapY);
}

// The background is hidden here rather than from OnDisable: changing another object's active
// flag while the hierarchy is being (de)activated is asking for trouble.
void Joystick::OnUpdate() {
    RectTransform* background = background_.Get();
    if (!held_ && background && background->Owner().ActiveSelf()) {
        background->Owner().SetActive(false);
    }
}

void Joystick::OnDisable() {
    held_ = false;
    input_ = {0, 0};
}

void Joystick::OnPointerDown(const PointerEventData& event) {
    held_ = true;
    RectTransform* area = Owner().GetComponent<RectTransform>();
    RectTransform* background = background_.Get();
    if (area && background) {
        // Centre the background under the finger, in the area's space.
        background->anchorMin = background->anchorMax = area->pivot;
        // ScreenToLocal measures from the area's pivot, and the anchors were just set to that
        // pivot, so the result can be used directly. This must come before Follow, which reads the
        // background's new place.
        background->anchoredPosition = area->ScreenToLocal(event.position);
        background->Owner().SetActive(true);
    }
    Follow(event.position);
}

void Joystick::OnDrag(const PointerEventData& event) {
    // After a Release from code the finger may still be down; its drags are ignored until the next
    // press.
    if (held_) {
        Follow(event.position);
    }
}

void Joystick::OnPointerUp(const PointerEventData& /*event*/) {
    Release();
}

void Joystick::Follow(const Vector2& screenPosition) {
    RectTransform* background = background_.Get();
    if (!background) {
        input_ = {0, 0};
        return;
    }
    UiRect rect = background->WorldRect();
    Vector2 radius = rect.Size() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) {
        input_ = {0, 0};
        return;
    }
    // Offset in units of the radius: on a background 200 pixels wide, a finger 50 pixels right of
    // the centre gives x 0.5. At 150 pixels it gives 1.5, which is scaled back to length 1 with
    // its direction kept.
    Vector2 input = (screenPosition - rect.Center()) / radius;
    float length = glm::length(input);
    // Past the dead zone the value is not rescaled: with a deadZone of 0.2 the output starts at
    // 0.2, not near 0.
    if (!std::isfinite(length) || length < deadZone) {
        input = {0, 0};
    } else if (length > 1.0f) {
        input /= length;
    }
    input_ = input;
    if (RectTransform* handle = handle_.Get()) {
        // The handle is placed in the background's own units, not in screen pixels, so canvas
        // scale does not count twice. handleRange affects this picture but not the reported input.
        Vector2 localRadius = background->Size() * 0.5f;
        handle->anchorMin = handle->anchorMax = {0.5f, 0.5f};
        handle->anchoredPosition = input_ * localRadius * handleRange;
    }
}

void Joystick::Release() {
    held_ = false;
    input_ = {0, 0};
    if (RectTransform* handle = handle_.Get()) {
        handle->anchoredPosition = {0, 0};
    }
    if (RectTransform* background = background_.Get()) {
        background->Owner().SetActive(false);
    }
}

}  // namespace platform::ui
