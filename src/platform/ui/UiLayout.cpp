/*
 * Builds UI objects in code by creating a scene object, adding its RectTransform and filling in
 * the layout. CreateAt and CreateStretched only work out a RectSpec and leave the building to
 * CreateChild, while the Add functions put components on an object that already exists.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui::UiLayout {

SceneObject& CreateCanvas(Engine& engine, const std::string& name, int sortOrder) {
    SceneObject& object = engine.CreateObject(name);
    RectTransform* rect = object.AddComponent<RectTransform>();
    rect->Stretch();
    Canvas* canvas = object.AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    return object;
}

SceneObject& CreateChild(SceneObject& parent, const std::string& name, const RectSpec& def) {
    SceneObject& object = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    RectTransform* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = def.anchorMin;
    rect->anchorMax = def.anchorMax;
    rect->anchoredPosition = def.anchoredPosition;
    rect->sizeDelta = def.sizeDelta;
    rect->pivot = def.pivot;
    return object;
}

SceneObject& CreateAt(SceneObject& parent, const std::string& name, const Vector2& anchor,
                      const Vector2& size, const Vector2& offset) {
    // Both anchors are the same point, so sizeDelta is the full size and the offset places the
    // rectangle's centre.
    return CreateChild(parent, name, RectSpec{anchor, anchor, offset, size, {0.5f, 0.5f}});
}

SceneObject& CreateStretched(SceneObject& parent, const std::string& name, float margin) {
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size. A margin of 10 gives -20, so a parent 300 wide yields a child 280 wide, 10 in on each
    // side.
    return CreateChild(
        parent, name,
        RectSpec{{0, 0}, {1, 1}, {0, 0}, {-2.0f * margin, -2.0f * margin}, {0.5f, 0.5f}});
}

Image& AddImage(SceneObject& object, const Color& color) {
    Image* image = object.AddComponent<Image>();
    image->color = color;
    return *image;
}

Text& AddText(SceneObject& object, const std::string& text, int fontSize, const Color& color) {
    Text* label = object.AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

Button& AddButton(SceneObject& object, const Color& color) {
    // An image already on the object is reused and keeps its own colour; `color` then has no
    // effect.
    Image* image = object.GetComponent<Image>();
    if (!image) {
        image = &AddImage(object, color);
    }
    Button* button = object.AddComponent<Button>();
    button->SetTargetGraphic(image);
    return *button;
}

}  // namespace platform::ui::UiLayout
