/*
 * Draws white symbols as distance shapes scaled to the side of their square cell. Shape picks the
 * distance function, and the two public functions fill it on a SpriteCanvas: SymbolSprite adds a
 * dark rim behind one symbol, while SymbolTrio places three in a row and strikes them through when
 * off.
 */
#include "platform/render/SymbolSprite.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/render/SpriteCanvas.h"

namespace platform {

namespace {

std::vector<glm::vec2> Triangle(float s) {
    // Pointing up (the canvas' y grows downwards).
    return {{s * 0.5f, s * 0.14f}, {s * 0.88f, s * 0.8f}, {s * 0.12f, s * 0.8f}};
}

std::vector<glm::vec2> Star(float s) {
    std::vector<glm::vec2> points;
    // The centre sits slightly low because a star reaches further up than down: its tip is at 0.11
    // s and its lower points end near 0.87 s.
    const glm::vec2 centre(s * 0.5f, s * 0.53f);
    for (int i = 0; i < 10; ++i) {
        const float radius = (i % 2 == 0) ? s * 0.42f : s * 0.18f;
        // Starts straight up and turns 36 degrees a point, alternating outer tips with inner
        // notches.
        const float angle = -glm::half_pi<float>() + static_cast<float>(i) * glm::pi<float>() / 5;
        points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

ShapeDistance Shape(float s, SymbolShape shape) {
    switch (shape) {
        case SymbolShape::Triangle:
            // The points are built once and kept in the closure, since the function runs for every
            // pixel.
            return [points = Triangle(s)](glm::vec2 p) { return shapes::Polygon(p, points); };
        case SymbolShape::Circle:
            return [s](glm::vec2 p) { return shapes::Circle(p, glm::vec2(s * 0.5f), s * 0.34f); };
        case SymbolShape::Square:
            return [s](glm::vec2 p) {
                return shapes::RoundedBox(p, glm::vec2(s * 0.5f), glm::vec2(s * 0.3f), s * 0.04f);
            };
        case SymbolShape::Star:
            return [points = Star(s)](glm::vec2 p) { return shapes::Polygon(p, points); };
    }
    return [](glm::vec2) { return 1.0f; };
}

}  // namespace

Bitmap SymbolSprite(int size, SymbolShape shape) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const ShapeDistance inside = Shape(s, shape);
    // The rim is 7% of the size but at least 1.5 pixels: size 100 gives 7, and size 16 gives 1.5
    // instead of 1.12.
    const float rim = std::max(1.5f, s * 0.07f);
    // Subtracting from the distance grows the shape outwards. This goes first so that the white
    // symbol covers all but the rim.
    canvas.Fill([=](glm::vec2 p) { return inside(p) - rim; }, glm::vec4(0.08f, 0.08f, 0.12f, 0.9f));
    canvas.Fill(inside, glm::vec4(1.0f));
    return canvas.ToBitmap();
}

Bitmap SymbolTrio(int size, bool on) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const float third = s / 3.0f;
    const SymbolShape order[3] = {SymbolShape::Triangle, SymbolShape::Circle, SymbolShape::Square};
    for (int i = 0; i < 3; ++i) {
        const ShapeDistance inside = Shape(third, order[i]);
        // Subtracting the shift brings p into the symbol's own cell. At size 96 the cells are 32
        // wide, start at x = 0, 32 and 64, and sit at y = 32.
        const glm::vec2 shift(third * static_cast<float>(i), s * 0.5f - third * 0.5f);
        canvas.Fill([=](glm::vec2 p) { return inside(p - shift); }, glm::vec4(1.0f));
    }
    if (!on) {
        canvas.Fill(
            [s](glm::vec2 p) {
                return shapes::Segment(p, {s * 0.15f, s * 0.15f}, {s * 0.85f, s * 0.85f},
                                       s * 0.06f);
            },
            glm::vec4(1.0f));
    }
    return canvas.ToBitmap();
}

}  // namespace platform
