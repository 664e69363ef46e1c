/*
 * Works out sizes and positions from the anchors by walking up the parents on each call; nothing
 * is cached, so a change to a parent shows at once. Size and ParentSize call each other up the
 * chain until a root canvas or the screen supplies a fixed size. MapToScreen climbs the same chain
 * to combine scales and offsets, and the screen conversions and WorldRect are built on its result.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

bool RectTransform::IsCanvasRoot() const {
    Canvas* canvas = Owner().GetComponent<Canvas>();
    return canvas && RootCanvas() == canvas;
}

// Looks at the direct parent alone. If that has no RectTransform the chain ends here, and
// ParentSize falls back to the screen size.
RectTransform* RectTransform::ParentRect() const {
    if (Owner().GetComponent<Canvas>() && IsCanvasRoot()) {
        return nullptr;
    }
    Transform* parent = GetTransform().Parent();
    return parent ? parent->Object().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The walk starts at this object and goes on past the first canvas, so the outermost one wins.
    // A nested canvas is therefore laid out like an ordinary rectangle.
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (Canvas* c = t->Object().GetComponent<Canvas>()) {
            found = c;
        }
    }
    return found;
}

Vector2 RectTransform::ParentSize() const {
    if (RectTransform* parent = ParentRect()) {
        return parent->Size();
    }
    const Engine& engine = GetEngine();
    return {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight())};
}

Vector2 RectTransform::Size() const {
    if (IsCanvasRoot()) {
        return Owner().GetComponent<Canvas>()->Size();
    }
    // With anchors 0 and 1, a parent 400 wide and a sizeDelta of -20, the width is 380. With equal
    // anchors the size is just sizeDelta.
    return (anchorMax - anchorMin) * ParentSize() + sizeDelta;
}

UiRect RectTransform::Rect() const {
    if (IsCanvasRoot()) {
        Vector2 size = Size();
        return {0.0f, 0.0f, size.x, size.y};
    }
    Vector2 parentSize = ParentSize();
    Vector2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    // For a parent 400 wide, anchors and pivot at 0.5, an anchored position of 10 and a width of
    // 100, the reference is 200 and the left edge 200 + 10 - 50 = 160.
    Vector2 reference = (anchorMin + (anchorMax - anchorMin) * pivot) * parentSize;
    Vector2 min = reference + anchoredPosition - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

UiRect RectTransform::LocalRect() const {
    Vector2 size = Size();
    // A root canvas has its origin at the lower-left corner, whatever its pivot says.
    Vector2 p = IsCanvasRoot() ? Vector2(0, 0) : pivot;
    return {-size.x * p.x, -size.y * p.y, size.x, size.y};
}

RectTransform::ScreenMap RectTransform::MapToScreen() const {
    if (IsCanvasRoot()) {
        float scale = Owner().GetComponent<Canvas>()->ScaleFactor();
        return {{scale, scale}, {0.0f, 0.0f}};
    }
    ScreenMap parentMap;
    if (RectTransform* parent = ParentRect()) {
        parentMap = parent->MapToScreen();
    }
    UiRect rect = Rect();
    Vector3 s3 = GetTransform().LocalScale();
    Vector2 scale(s3.x, s3.y);
    Vector2 size = rect.Size();
    Vector2 pivotInParent = rect.Min() + size * pivot;
    // q (own lower-left space) -> parent: pivotInParent + scale * (q - size * pivot)
    ScreenMap map;
    map.scale = parentMap.scale * scale;
    // Scaling keeps the pivot in place. With parent scale 2 and offset 0, a left edge at 160,
    // width 100, pivot 0.5 and own scale 0.5, the offset is 2 * (210 - 25) = 370 and the combined
    // scale 1.
    map.offset = parentMap.offset + parentMap.scale * (pivotInParent - scale * size * pivot);
    return map;
}

UiRect RectTransform::WorldRect() const {
    ScreenMap map = MapToScreen();
    Vector2 size = Size();
    Vector2 a = map.offset;
    Vector2 b = map.offset + map.scale * size;
    // A negative scale swaps the corners; sorting them keeps width and height from going negative,
    // which Contains relies on.
    Vector2 lo(std::min(a.x, b.x), std::min(a.y, b.y));
    Vector2 hi(std::max(a.x, b.x), std::max(a.y, b.y));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::ScreenScale() const {
    return MapToScreen().scale;
}

Vector2 RectTransform::ScreenToLocal(const Vector2& screenPoint) const {
    ScreenMap map = MapToScreen();
    // A zero scale has no inverse, so 1 stands in for it to avoid a division by zero.
    Vector2 scale(map.scale.x != 0.0f ? map.scale.x : 1.0f,
                  map.scale.y != 0.0f ? map.scale.y : 1.0f);
    Vector2 lowerLeftRelative = (screenPoint - map.offset) / scale;
    UiRect local = LocalRect();
    return lowerLeftRelative + local.Min();
}

Vector2 RectTransform::LocalToScreen(const Vector2& localPoint) const {
    ScreenMap map = MapToScreen();
    return map.offset + map.scale * (localPoint - LocalRect().Min());
}

void RectTransform::SetSize(const Vector2& size) {
    // The inverse of Size for the current anchors and parent. A root canvas takes its size from
    // the Canvas, so there this has no visible effect.
    sizeDelta = size - (anchorMax - anchorMin) * ParentSize();
}

void RectTransform::Stretch(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    // The margin is taken off twice, once per side: in a parent 400 wide, a margin of 10 and a
    // centred pivot give 10 to 390.
    sizeDelta = {-2.0f * margin, -2.0f * margin};
}

}  // namespace platform::ui
