#pragma once
// The rectangle of a UI object, placed inside its parent's rectangle. Sits beside the object's
// Transform, whose local scale it honours (scaling about the pivot, children included);
// rotation is ignored. The anchors are fractions of the parent rectangle; the anchored
// position is the pivot's offset from the anchor reference point (the anchors' box at the
// pivot fraction); sizeDelta is the size beyond the anchors' span. Under a Canvas everything
// is in canvas units; without one the top rectangle lives in screen pixels.

#include "platform/core/Math.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiRect.h"

namespace platform::ui {

class Canvas;

// How a rectangle keeps clear of the screen's edges that the system covers (the engine's safe
// insets). Meant for children of a rectangle that spans the screen, such as a canvas root.
enum class SafeAreaMode {
    Ignore,  // laid out in the whole parent rectangle
    Inset,   // laid out in the part of the parent rectangle on the safe area
    // Laid out as usual, then shrunk (never grown) about its pivot and moved as little as
    // possible to lie on the safe area, `safeAreaMargin` parent units in from its edges.
    Fit,
};

class RectTransform : public UiBehaviour {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    SafeAreaMode safeArea = SafeAreaMode::Ignore;
    float safeAreaMargin = 0.0f;

    // The nearest RectTransform above this one (not across a canvas root); nullptr at the top.
    RectTransform* ParentRect() const;
    // The root canvas this rectangle is laid out in, or nullptr.
    Canvas* RootCanvas() const;

    Vector2 ParentSize() const;
    Vector2 Size() const;
    // In the parent's space, measured from the parent rectangle's lower-left corner, before
    // this object's own scale.
    UiRect Rect() const;
    // In this object's own space, relative to its pivot.
    UiRect LocalRect() const;
    // On screen, in pixels.
    UiRect WorldRect() const;
    bool Contains(const Vector2& screenPoint) const { return WorldRect().Contains(screenPoint); }

    // Screen pixels per local unit along x and y (canvas scale times the scales on the way).
    Vector2 ScreenScale() const;
    // Between screen pixels and this object's pivot-relative local space.
    Vector2 ScreenToLocal(const Vector2& screenPoint) const;
    Vector2 LocalToScreen(const Vector2& localPoint) const;

    // Sets sizeDelta so that the rectangle has this size with the current anchors.
    void SetSize(const Vector2& size);
    // Stretches over the whole parent, inset by `margin` on every side.
    void Stretch(float margin = 0.0f);

  private:
    // screen = offset + scale * p, for p in this rectangle's lower-left-relative space.
    struct ScreenMap {
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };
    ScreenMap MapToScreen() const;
    ScreenMap ParentMap() const;
    bool IsCanvasRoot() const;
    // The part of the parent rectangle on the screen's safe area, in the parent's
    // lower-left-relative space.
    UiRect SafeParentRect() const;
    // The map of `rect` (scaled by `ownScale` about `pivotInParent`) shrunk and moved onto the
    // safe area.
    ScreenMap FitToSafeArea(const UiRect& rect, const ScreenMap& parent, Vector2 ownScale,
                            Vector2 pivotInParent) const;
};

}  // namespace platform::ui
