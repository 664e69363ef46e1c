#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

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
    if (safeArea == SafeAreaMode::Inset) {
        return Rect().Size();
    }
    return (anchorMax - anchorMin) * ParentSize() + sizeDelta;
}

UiRect RectTransform::Rect() const {
    if (IsCanvasRoot()) {
        Vector2 size = Size();
        return {0.0f, 0.0f, size.x, size.y};
    }
    UiRect area{0.0f, 0.0f, 0.0f, 0.0f};
    if (safeArea == SafeAreaMode::Inset) {
        area = SafeParentRect();
    } else {
        const Vector2 parentSize = ParentSize();
        area.width = parentSize.x;
        area.height = parentSize.y;
    }
    Vector2 size = (anchorMax - anchorMin) * area.Size() + sizeDelta;
    Vector2 reference = area.Min() + (anchorMin + (anchorMax - anchorMin) * pivot) * area.Size();
    Vector2 min = reference + anchoredPosition - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

RectTransform::ScreenMap RectTransform::ParentMap() const {
    if (RectTransform* parent = ParentRect()) {
        return parent->MapToScreen();
    }
    return {};  // the top rectangle lives in screen pixels
}

UiRect RectTransform::SafeParentRect() const {
    const Vector2 parentSize = ParentSize();
    const UiRect whole{0.0f, 0.0f, parentSize.x, parentSize.y};
    const ScreenMap parent = ParentMap();
    if (parent.scale.x <= 0.0f || parent.scale.y <= 0.0f) {
        return whole;  // collapsed or mirrored: nothing sensible to keep clear of
    }
    const Engine& engine = GetEngine();
    const SafeInsets& insets = engine.ScreenSafeInsets();
    const Vector2 screenLow(insets.left, insets.bottom);
    const Vector2 screenHigh(static_cast<float>(engine.ScreenWidth()) - insets.right,
                             static_cast<float>(engine.ScreenHeight()) - insets.top);
    Vector2 low = (screenLow - parent.offset) / parent.scale;
    Vector2 high = (screenHigh - parent.offset) / parent.scale;
    low = {std::clamp(low.x, 0.0f, parentSize.x), std::clamp(low.y, 0.0f, parentSize.y)};
    high = {std::clamp(high.x, low.x, parentSize.x), std::clamp(high.y, low.y, parentSize.y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

RectTransform::ScreenMap RectTransform::FitToSafeArea(const UiRect& rect, const ScreenMap& parent,
                                                      Vector2 ownScale,
                                                      Vector2 pivotInParent) const {
    UiRect area = SafeParentRect();
    const float margin = std::min({safeAreaMargin, area.width * 0.5f, area.height * 0.5f});
    area = {area.x + margin, area.y + margin, area.width - 2.0f * margin,
            area.height - 2.0f * margin};
    const Vector2 extent(std::abs(ownScale.x) * rect.width, std::abs(ownScale.y) * rect.height);
    float shrink = 1.0f;
    if (extent.x > area.width && extent.x > 0.0f) {
        shrink = std::min(shrink, area.width / extent.x);
    }
    if (extent.y > area.height && extent.y > 0.0f) {
        shrink = std::min(shrink, area.height / extent.y);
    }
    const Vector2 scale = ownScale * shrink;
    const Vector2 size = rect.Size();
    // Lower-left and upper-right corners in the parent's space after shrinking.
    const Vector2 cornerA = pivotInParent - scale * size * pivot;
    const Vector2 cornerB = cornerA + scale * size;
    const Vector2 low(std::min(cornerA.x, cornerB.x), std::min(cornerA.y, cornerB.y));
    const Vector2 high(std::max(cornerA.x, cornerB.x), std::max(cornerA.y, cornerB.y));
    auto shift = [](float lo, float hi, float areaLo, float areaHi) {
        if (lo < areaLo) {
            return areaLo - lo;
        }
        if (hi > areaHi) {
            return std::max(areaHi - hi, areaLo - lo);
        }
        return 0.0f;
    };
    pivotInParent += Vector2(shift(low.x, high.x, area.x, area.x + area.width),
                             shift(low.y, high.y, area.y, area.y + area.height));
    ScreenMap map;
    map.scale = parent.scale * scale;
    map.offset = parent.offset + parent.scale * (pivotInParent - scale * size * pivot);
    return map;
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
    const ScreenMap parentMap = ParentMap();
    UiRect rect = Rect();
    Vector3 s3 = GetTransform().LocalScale();
    Vector2 scale(s3.x, s3.y);
    Vector2 size = rect.Size();
    Vector2 pivotInParent = rect.Min() + size * pivot;
    // q (own lower-left space) -> parent: pivotInParent + scale * (q - size * pivot)
    ScreenMap map;
    map.scale = parentMap.scale * scale;
    map.offset = parentMap.offset + parentMap.scale * (pivotInParent - scale * size * pivot);
    if (safeArea == SafeAreaMode::Fit) {
        return FitToSafeArea(rect, parentMap, scale, pivotInParent);
    }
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
