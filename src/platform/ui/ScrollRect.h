#pragma once
// A viewport whose content rectangle the player drags. The content follows the finger along
// the allowed directions; when released it glides on with the drag's velocity, which decays
// by decelerationRate per second (the fraction kept after one second). Elastic content pulled
// past its edges springs back; clamped content never leaves them. Velocity and positions are
// in the content's parent units (canvas units under an unscaled hierarchy).
//
// The viewport is the ScrollRect's own rectangle unless one is set. Components that need the
// drags as well (a paged view) either derive and override the drag hooks, calling these, or
// sit on the same object and override the hooks there: the event system calls every
// component of the object that takes the drag. Added value-changed listeners run whenever
// the content moves (from a drag, the glide or code through SetNormalizedPosition).

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiRect.h"

namespace platform::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public UiBehaviour {
  public:
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring-back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;

    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Content() const { return content_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    // The set viewport, or the rectangle of this object.
    RectTransform* Viewport() const;

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end; 0 on an axis where the
    // content fits into the viewport.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);

    using ValueChanged = std::function<void(const Vector2& normalizedPosition)>;
    void AddValueChangedListener(ValueChanged listener);

    unsigned HandledPointerEvents() const override { return kAnyDrag; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        UiRect view;     // in the content's parent units
        UiRect content;  // same space, grown to the viewport's size on axes where it is smaller
    };
    bool ComputeBounds(Bounds& bounds) const;
    // How far the content must move (with an extra `delta`) to sit inside its edges.
    Vector2 EdgeOffset(const Bounds& bounds, const Vector2& delta) const;
    Vector2 ParentUnitsPerPixel() const;
    void SetContentPosition(Vector2 position);
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_{0, 0};
    Vector2 pointerStart_{0, 0};
    Vector2 contentStart_{0, 0};
    Vector2 previousPosition_{0, 0};
    Vector2 notifiedPosition_{0, 0};
    Vector2 springVelocity_{0, 0};
    bool dragging_ = false;
    std::vector<ValueChanged> listeners_;
};

}  // namespace platform::ui
