#pragma once
// A text label in the 3D world (an obstacle's remaining hits, a multiplier's value). The glyphs
// are laid out in the object's XY plane, facing -Z like a quad, so a camera looking along +Z
// reads them.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Which point of the text block sits at the object's origin.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How lines of different lengths line up with each other.
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
  public:
    std::string text;
    // World units per font size unit step: the height of a line is about
    // characterSize * fontSize / 10 (a fontSize of 0 means the default, 10).
    float characterSize = 1.0f;
    int fontSize = 0;
    Color color = colors::white;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;

    static constexpr int kDefaultFontSize = 10;
    // Height of one line in local units.
    float LineHeight() const {
        return characterSize * static_cast<float>(fontSize > 0 ? fontSize : kDefaultFontSize) /
               static_cast<float>(kDefaultFontSize);
    }
};

}  // namespace platform
