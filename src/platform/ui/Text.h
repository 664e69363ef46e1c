#pragma once
// A line (or lines) of text drawn in its rectangle. Texts are not raycast targets by default,
// so a label laid over the screen does not swallow taps meant for what lies beneath.

#include <string>

#include "platform/ui/Graphic.h"

namespace platform::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 48;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    // Best fit: the renderer shrinks (or grows) the size within these bounds to fit the rect.
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 80;
};

// 0, 0.5 or 1 along x and y (y up) for an anchor: UpperLeft is (0, 1).
Vector2 AnchorFraction(TextAnchor anchor);

}  // namespace platform::ui
