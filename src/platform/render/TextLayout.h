#pragma once
// The result of laying out a string with a Font: one quad per visible glyph, in pixels.

#include <vector>

#include <glm/glm.hpp>

namespace platform {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
    float size = 32.0f;  // line height in pixels (the font's em-based pixel height)
    TextAlign align = TextAlign::Left;
    float width = 0.0f;  // the box lines are aligned in; 0 fits the widest line
    bool wrap = false;   // break lines at spaces to stay within width (when width > 0)
    float lineSpacing = 1.0f;
};

// Coordinates: origin at the top-left of the text block, X right, Y down.
// UVs: into the font's sheet `sheet`, (0,0) at its top-left.
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    int sheet = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    glm::vec2 size{0.0f};  // width of the box (or widest line), height of all lines
    int lineCount = 0;
};

}  // namespace platform
