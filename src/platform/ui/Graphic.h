#pragma once
// Something a canvas draws in its object's rectangle: the base of Image and Text. The renderer
// draws colour x tint; the tint belongs to controls (a Button's pressed look), so code that sets
// the colour and a button that tints it do not overwrite each other.

#include "platform/core/Math.h"
#include "platform/ui/UiBehaviour.h"

namespace platform::ui {

class Canvas;
class RectTransform;

class Graphic : public UiBehaviour {
  public:
    Color color = colors::white;
    // Whether the pointer can hit it. Hits go to the top-most such graphic under the pointer.
    bool raycastTarget = true;

    Color Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    Color DrawnColor() const {
        return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
    }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

  private:
    Color tint_ = colors::white;
};

}  // namespace platform::ui
