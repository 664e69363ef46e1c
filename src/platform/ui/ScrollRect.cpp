/*
 * Moves a content rectangle behind a viewport by drag, glide and spring. Drag hooks place the
 * content from where the drag began, while OnUpdate measures its speed and, after the drag, lets
 * it glide or pulls it back to an edge. ComputeBounds brings both rectangles into the content's
 * parent units, and EdgeOffset tells how far a position leaves a gap at an edge. Moves made here
 * go through SetContentPosition, which respects the locked axes and tells listeners.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

// Critically damped spring towards `target` reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when smoothTime is 0 or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Do not overshoot.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

// Pulling past an edge moves the content less and less the farther it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    float sign = overStretch < 0.0f ? -1.0f : 1.0f;
    // In a view of 200, a pull of 100 gives (1 - 1 / 1.275) * 200, about 43. The result approaches
    // the view size but never reaches it, and it keeps the sign of the pull.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) {
        return viewport;
    }
    return Owner().GetComponent<RectTransform>();
}

Vector2 ScrollRect::ParentUnitsPerPixel() const {
    RectTransform* content = content_.Get();
    RectTransform* parent = content ? content->ParentRect() : nullptr;
    Vector2 scale = parent ? parent->ScreenScale() : Vector2(1, 1);
    // A parent scaled to 0 yields 0 instead of infinity, so a drag under it moves nothing.
    return {scale.x != 0.0f ? 1.0f / scale.x : 0.0f, scale.y != 0.0f ? 1.0f / scale.y : 0.0f};
}

bool ScrollRect::ComputeBounds(Bounds& bounds) const {
    RectTransform* content = content_.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) {
        return false;
    }
    // Both rectangles in screen pixels, then into the content's parent units, with the
    // content's parent lower-left as origin (matching RectTransform::Rect of the content).
    Vector2 perPixel = ParentUnitsPerPixel();
    UiRect contentScreen = content->WorldRect();
    UiRect viewScreen = viewport->WorldRect();
    RectTransform* parent = content->ParentRect();
    // The minimum of the parent's local rectangle is its lower-left corner, so this is that corner
    // in screen pixels.
    Vector2 origin = parent ? parent->LocalToScreen(parent->LocalRect().Min()) : Vector2(0, 0);
    auto toParent = [&](const UiRect& r) {
        Vector2 min = (r.Min() - origin) * perPixel;
        Vector2 size = r.Size() * perPixel;
        return UiRect{min.x, min.y, size.x, size.y};
    };
    bounds.view = toParent(viewScreen);
    bounds.content = toParent(contentScreen);
    // Content smaller than the view sits inside it where its pivot says.
    Vector2 excess = bounds.view.Size() - bounds.content.Size();
    // The content's box is widened to the view so that later code never sees content smaller than
    // the view. With a view of 300, content of 200 and a pivot of 0.5, the box starts 50 earlier
    // and is 300 wide, so the content rests in the middle; a pivot of 0 rests it at the lower
    // edge, 1 at the upper.
    if (excess.x > 0.0f) {
        bounds.content.x -= excess.x * content->pivot.x;
        bounds.content.width = bounds.view.width;
    }
    if (excess.y > 0.0f) {
        bounds.content.y -= excess.y * content->pivot.y;
        bounds.content.height = bounds.view.height;
    }
    return true;
}

// Returns the move that would close a gap if the content were first shifted by delta; 0 means no
// gap. With a view from 0 to 100, content from 10 to 210 gives -10 and content from -120 to 80
// gives +20. Gaps up to 0.001 are ignored, so rounding does not keep the spring awake.
Vector2 ScrollRect::EdgeOffset(const Bounds& bounds, const Vector2& delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 min = bounds.content.Min() + delta;
    Vector2 max = bounds.content.Max() + delta;
    if (horizontal) {
        float minOffset = bounds.view.x - min.x;
        float maxOffset = bounds.view.Max().x - max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        float minOffset = bounds.view.y - min.y;
        float maxOffset = bounds.view.Max().y - max.y;
        if (minOffset < -0.001f) {
            offset.y = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) {
        return;
    }
    if (!horizontal) {
        position.x = content->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = content->anchoredPosition.y;
    }
    // One bad component drops the whole move; a stored NaN would spread into later positions.
    if (!math::IsFinite(Vector3(position, 0.0f))) {
        return;
    }
    content->anchoredPosition = position;
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* content = content_.Get();
    // Comparing with the last announced position means a move is announced once, even though
    // SetContentPosition and OnUpdate both call this.
    if (!content || content->anchoredPosition == notifiedPosition_) {
        return;
    }
    // Recorded before the listeners run, so one that moves the content again causes a fresh
    // notification instead of endless repeats of this one.
    notifiedPosition_ = content->anchoredPosition;
    if (listeners_.empty()) {
        return;
    }
    Vector2 normalized = NormalizedPosition();
    // The copy keeps the loop valid if a listener adds another; the new one hears of the next
    // change.
    std::vector<ValueChanged> listeners = listeners_;
    for (auto& listener : listeners) {
        listener(normalized);
    }
}

void ScrollRect::AddValueChangedListener(ValueChanged listener) {
    // Empty listeners are dropped here, so NotifyIfMoved can call its entries without a check.
    if (listener) {
        listeners_.push_back(std::move(listener));
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (!content || event.button != 0) {
        return;
    }
    dragging_ = true;
    // The event system sends this once the threshold has been crossed, with the pointer's position
    // at that moment. Measuring from there keeps the content from jumping by the threshold
    // distance.
    pointerStart_ = event.position;
    contentStart_ = content->anchoredPosition;
    previousPosition_ = contentStart_;
    springVelocity_ = {0, 0};
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (!dragging_ || !content) {
        return;
    }
    Vector2 pointerDelta = (event.position - pointerStart_) * ParentUnitsPerPixel();
    // Computed from the start of the drag rather than from the last frame, so rubber-band
    // resistance does not pile up from one event to the next.
    Vector2 position = contentStart_ + pointerDelta;
    if (!horizontal) {
        position.x = content->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = content->anchoredPosition.y;
    }
    Bounds bounds;
    if (movementType != MovementType::Unrestricted && ComputeBounds(bounds)) {
        // The bounds describe the content where it is now, so the planned move is passed as the
        // delta.
        Vector2 offset = EdgeOffset(bounds, position - content->anchoredPosition);
        // Puts the content exactly at the edge, where Clamped leaves it. Elastic then gives part
        // of the pull back: 100 past the left edge of a 200 view has offset -100, and subtracting
        // about -43 leaves the content some 43 past the edge.
        position += offset;
        if (movementType == MovementType::Elastic) {
            if (offset.x != 0.0f) {
                position.x -= RubberDelta(offset.x, bounds.view.width);
            }
            if (offset.y != 0.0f) {
                position.y -= RubberDelta(offset.y, bounds.view.height);
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
    // velocity_ is kept, because the glide in OnUpdate starts from it.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // A disabled component is skipped when the drag end is delivered, so the flag has to be
    // cleared here. Without the reset of the speed, an old glide would go on after enabling.
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::OnUpdate() {
    RectTransform* content = content_.Get();
    if (!content) {
        return;
    }
    const float dt = GetTime().unscaledDeltaTime;
    Bounds bounds;
    const bool bounded = ComputeBounds(bounds);
    // The dt test guards the divisions by dt further down and skips frames in which no time
    // passed.
    if (!dragging_ && dt > 0.0f) {
        Vector2 offset = bounded ? EdgeOffset(bounds, {0, 0}) : Vector2(0, 0);
        if (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0)) {
            Vector2 position = content->anchoredPosition;
            for (int axis = 0; axis < 2; ++axis) {
                // An axis past its edge is driven by the spring even when it still has glide
                // speed, which the spring takes over as its starting velocity.
                if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis],
                                                speed, elasticity, dt);
                    velocity_[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
                } else if (inertia) {
                    // decelerationRate is the share of speed left after one second, whatever the
                    // frame rate: at 0.25, a speed of 400 falls to 200 after half a second. Speeds
                    // below 1 unit per second become 0, so the glide really ends.
                    velocity_[axis] *= std::pow(math::Clamp01(decelerationRate), dt);
                    if (std::fabs(velocity_[axis]) < 1.0f) {
                        velocity_[axis] = 0.0f;
                    }
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped && bounded) {
                // At an edge the glide stops instead of pushing into it.
                Vector2 correction = EdgeOffset(bounds, position - content->anchoredPosition);
                position += correction;
                for (int axis = 0; axis < 2; ++axis) {
                    if (correction[axis] != 0.0f) {
                        velocity_[axis] = 0.0f;
                    }
                }
            }
            SetContentPosition(position);
        }
    }
    if (dragging_ && inertia && dt > 0.0f) {
        Vector2 newVelocity = (content->anchoredPosition - previousPosition_) / dt;
        // Blending smooths out uneven pointer samples. At 60 frames a second about a sixth of the
        // new speed enters per frame, so holding still before lifting fades the throw away.
        velocity_ = math::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    previousPosition_ = content->anchoredPosition;
    // Also reports moves that other code made by writing the content's position directly.
    NotifyIfMoved();
}

Vector2 ScrollRect::NormalizedPosition() const {
    Bounds bounds;
    if (!ComputeBounds(bounds)) {
        return {0, 0};
    }
    Vector2 result{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
        if (hidden > 0.001f) {
            // 0 lines up the lower or left edges, 1 the upper or right ones. With a view from 0 to
            // 100 and content from -50 to 250, 200 units are hidden and the result is 50 / 200 =
            // 0.25. An axis with nothing hidden reads 0, and content pulled past an edge reads
            // outside 0 to 1.
            result[axis] = (bounds.view.Min()[axis] - bounds.content.Min()[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& normalized) {
    RectTransform* content = content_.Get();
    Bounds bounds;
    if (!content || !ComputeBounds(bounds)) {
        return;
    }
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
        // With that same view and content, asking for 1 wants the content's minimum at -200, so
        // the position changes by -150. The input is not clamped, so values outside 0 to 1 place
        // the content past an edge.
        float wantedMin = bounds.view.Min()[axis] - normalized[axis] * std::max(hidden, 0.0f);
        position[axis] += wantedMin - bounds.content.Min()[axis];
    }
    // Stops a running glide, which would otherwise carry the content away from the requested
    // place.
    velocity_ = {0, 0};
    SetContentPosition(position);
    // Keeps the jump from being measured as drag speed by the next OnUpdate.
    previousPosition_ = content->anchoredPosition;
}

}  // namespace platform::ui
