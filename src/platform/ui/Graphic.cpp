/*
 * Finds a graphic's rectangle and canvas afresh on each call; without a rectangle, the canvas
 * comes from a search through the parents instead.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

RectTransform* Graphic::GetRectTransform() const {
    return Owner().GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->RootCanvas() : Owner().GetComponentInParent<Canvas>();
}

}  // namespace platform::ui
