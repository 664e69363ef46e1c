#pragma once
// Shorthands for building UI in code: a canvas, and child objects with their rectangle (and
// often an image, text or button) in one call each.

#include <string>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace platform::ui {

class Button;
class Image;
class Text;

struct RectSpec {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

namespace UiLayout {

// A root object with a Canvas and its RectTransform (in the active scene, or under `parent`).
SceneObject& CreateCanvas(Engine& engine, const std::string& name, int sortOrder = 0);

// A child UI object with a RectTransform as given.
SceneObject& CreateChild(SceneObject& parent, const std::string& name, const RectSpec& rect);
// Anchored at one point of the parent (fractions), with a fixed size and an offset.
SceneObject& CreateAt(SceneObject& parent, const std::string& name, const Vector2& anchor,
                      const Vector2& size, const Vector2& offset = {0.0f, 0.0f});
// Stretched over the whole parent, inset by `margin`.
SceneObject& CreateStretched(SceneObject& parent, const std::string& name, float margin = 0.0f);

// Components with their usual first settings.
Image& AddImage(SceneObject& object, const Color& color = colors::white);
Text& AddText(SceneObject& object, const std::string& text, int fontSize = 48,
              const Color& color = colors::white);
// An image (the button's target graphic) and a button.
Button& AddButton(SceneObject& object, const Color& color = colors::white);

}  // namespace UiLayout
}  // namespace platform::ui
