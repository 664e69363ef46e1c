/*
 * Draws icons by filling shapes described as signed distance functions, negative inside and
 * measured in pixels. Shapes are joined with min, intersected with max and cut out by negating the
 * distance, and later fills lie over earlier ones. Coordinates are mostly fractions of the icon
 * size, with y growing downwards, so the proportions hold at other sizes. An icon function starts
 * its own canvas and returns the result as a bitmap.
 */
#include "scenes/GameIcons.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/render/SpriteCanvas.h"

namespace scenes::icons {

using platform::Bitmap;
using platform::Shade;
using platform::SpriteCanvas;
namespace shapes = platform::shapes;

namespace {

constexpr float kPi = glm::pi<float>();

// A cross-out bar for the "off" icons.
void CrossOut(SpriteCanvas& canvas, float s, glm::vec4 colour) {
    canvas.Fill(
        [s](glm::vec2 p) {
            return shapes::Segment(p, {s * 0.15f, s * 0.15f}, {s * 0.85f, s * 0.85f}, s * 0.06f);
        },
        colour);
}

}  // namespace

Bitmap Coin(int size) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    // The one-pixel margin leaves room for the soft edge, so the rim is not clipped by the bitmap;
    // a size of 64 gives r = 31.
    const float r = s * 0.5f - 1.0f;
    const glm::vec4 rim(0.86f, 0.55f, 0.08f, 1.0f);
    const glm::vec4 gold(1.0f, 0.80f, 0.16f, 1.0f);
    const glm::vec4 light(1.0f, 0.93f, 0.45f, 1.0f);
    canvas.Fill([=](glm::vec2 p) { return shapes::Circle(p, c, r); }, rim);
    // Covers the rim disc out to 0.86 r, so the darker colour stays visible as an outer band.
    canvas.Fill([=](glm::vec2 p) { return shapes::Circle(p, c, r * 0.86f); },
                [=](glm::vec2 p) {
                    // Projects the pixel onto the unit vector (0.6, 0.8), which points down and to
                    // the right, and maps -r..r to 0..1. The centre gives 0.5, and the upper-left
                    // edge of the face, at -0.86 r, gives 0.07, which is nearly the light tone.
                    const float t = glm::clamp(
                        glm::dot(p - c, glm::vec2(0.6f, 0.8f)) / r * 0.5f + 0.5f, 0.0f, 1.0f);
                    return glm::mix(light, gold, t);
                });
    // Embossed inner ring and a star-like mark.
    canvas.Fill(
        [=](glm::vec2 p) { return shapes::Ring(shapes::Circle(p, c, r * 0.64f), s * 0.025f); },
        Shade(gold, 0.82f));
    std::vector<glm::vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Corners lie 36 degrees apart and alternate between 0.40 r and 0.18 r, which makes a
        // five-pointed star. Starting at -90 degrees puts the first tip at the top, because y
        // grows downwards.
        const float a = -kPi * 0.5f + kPi * i / 5.0f;
        const float rr = (i % 2 == 0 ? 0.40f : 0.18f) * r;
        star.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * rr);
    }
    canvas.Fill([=](glm::vec2 p) { return shapes::Polygon(p, star); }, Shade(gold, 0.86f));
    // Shine: a soft white crescent at the top left.
    canvas.Overlay(
        [=](glm::vec2 p) {
            // Subtracts a disc shifted down and to the right from a slightly larger one. Along the
            // upper-left diagonal the shift is about 0.17 r, so the band runs from 0.57 r to 0.78
            // r; on the opposite side the shifted disc covers the larger one completely.
            return std::max(shapes::Circle(p, c, r * 0.78f),
                            -shapes::Circle(p, c + glm::vec2(r * 0.12f), r * 0.74f));
        },
        glm::vec4(1, 1, 1, 0.75f));
    canvas.Overlay(
        [=](glm::vec2 p) {
            return shapes::Circle(p, c + glm::vec2(-r * 0.42f, -r * 0.42f), r * 0.09f);
        },
        glm::vec4(1, 1, 1, 0.9f));
    return canvas.ToBitmap();
}

Bitmap Gear(int size, glm::vec4 colour) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    const float outer = s * 0.47f;
    const float inner = s * 0.36f;
    canvas.Fill(
        [=](glm::vec2 p) {
            const glm::vec2 d = p - c;
            const float angle = std::atan2(d.y, d.x);
            // Eight teeth with rounded shoulders: a clamped cosine wave around the rim.
            const float wave =
                glm::clamp(std::cos(angle * 8.0f) * 2.2f + 0.3f, -1.0f, 1.0f) * 0.5f + 0.5f;
            // At a tooth's centre, angle 0, the sum 2.2 + 0.3 clamps to 1 and the radius is 0.47
            // s. Midway between teeth, at 22.5 degrees, -2.2 + 0.3 clamps to -1 and the radius
            // falls to 0.36 s.
            const float radius = glm::mix(inner, outer, wave);
            // The negated circle cuts the axle hole. On the flanks of the teeth the value is not a
            // true distance, since the radius changes with the angle, but its sign still separates
            // inside from outside.
            return std::max(glm::length(d) - radius, -(glm::length(d) - s * 0.15f));
        },
        colour);
    return canvas.ToBitmap();
}

Bitmap ShoppingCart(int size, glm::vec4 colour) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const float w = s * 0.055f;
    const std::vector<glm::vec2> basket = {{s * 0.26f, s * 0.28f},
                                           {s * 0.88f, s * 0.28f},
                                           {s * 0.78f, s * 0.60f},
                                           {s * 0.34f, s * 0.60f}};
    canvas.Fill([=](glm::vec2 p) { return shapes::Polygon(p, basket); }, colour);
    canvas.Fill(
        [=](glm::vec2 p) {
            // Handle, post, lower rail and wheels are merged into one distance before filling, so
            // a translucent colour does not build up where they overlap.
            float d = shapes::Segment(p, {s * 0.08f, s * 0.16f}, {s * 0.20f, s * 0.16f}, w);
            d = std::min(d, shapes::Segment(p, {s * 0.20f, s * 0.16f}, {s * 0.34f, s * 0.70f}, w));
            d = std::min(d, shapes::Segment(p, {s * 0.34f, s * 0.70f}, {s * 0.80f, s * 0.70f}, w));
            d = std::min(d, shapes::Circle(p, {s * 0.38f, s * 0.84f}, s * 0.075f));
            return std::min(d, shapes::Circle(p, {s * 0.74f, s * 0.84f}, s * 0.075f));
        },
        colour);
    return canvas.ToBitmap();
}

Bitmap Tick(int size, glm::vec4 colour) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    canvas.Fill(
        [=](glm::vec2 p) {
            const float w = s * 0.075f;
            // Both strokes share the point (0.40 s, 0.74 s), which closes the bend.
            return std::min(shapes::Segment(p, {s * 0.18f, s * 0.52f}, {s * 0.40f, s * 0.74f}, w),
                            shapes::Segment(p, {s * 0.40f, s * 0.74f}, {s * 0.82f, s * 0.28f}, w));
        },
        colour);
    return canvas.ToBitmap();
}

Bitmap SoundIcon(int size, bool on, glm::vec4 colour) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const std::vector<glm::vec2> cone = {{s * 0.14f, s * 0.38f}, {s * 0.30f, s * 0.38f},
                                         {s * 0.50f, s * 0.18f}, {s * 0.50f, s * 0.82f},
                                         {s * 0.30f, s * 0.62f}, {s * 0.14f, s * 0.62f}};
    // Subtracting a constant pushes the outline outwards by 0.02 s and softens the cone's corners.
    canvas.Fill([=](glm::vec2 p) { return shapes::Polygon(p, cone) - s * 0.02f; }, colour);
    if (on) {
        const glm::vec2 c(s * 0.50f, s * 0.5f);
        for (float radius : {s * 0.16f, s * 0.30f}) {
            canvas.Fill(
                [=](glm::vec2 p) {
                    const glm::vec2 d = p - c;
                    const float arc = shapes::Ring(glm::length(d) - radius, s * 0.035f);
                    // Keep the right-hand part of the ring (within about 50 degrees of +X).
                    const float wedge = std::abs(std::atan2(d.y, d.x)) - 0.9f;
                    // The wedge is an angle in radians; multiplying it by the distance from the
                    // centre turns it into a length in pixels, comparable with the arc. At 60
                    // degrees it is 1.05 - 0.9 = 0.15, positive, so the pixel falls outside.
                    return std::max(arc, wedge * glm::length(d));
                },
                colour);
        }
    } else {
        CrossOut(canvas, s, colour);
    }
    return canvas.ToBitmap();
}

Bitmap VibrationIcon(int size, bool on, glm::vec4 colour) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    canvas.Fill(
        [=](glm::vec2 p) {
            // The ring turns the solid rounded box into a stroke along its edge, leaving the
            // phone's screen empty.
            return shapes::Ring(shapes::RoundedBox(p, c, {s * 0.15f, s * 0.30f}, s * 0.06f),
                                s * 0.035f);
        },
        colour);
    canvas.Fill(
        [=](glm::vec2 p) { return shapes::Circle(p, c + glm::vec2(0, s * 0.21f), s * 0.03f); },
        colour);
    if (on) {
        canvas.Fill(
            [=](glm::vec2 p) {
                float d = 1e9f;
                for (float side : {-1.0f, 1.0f}) {
                    // The inner x of a zigzag; the outer one is 0.08 s further from the phone. The
                    // left side gets 0.24 s and 0.16 s, the right side 0.76 s and 0.84 s.
                    const float x0 = s * 0.5f + side * s * 0.26f;
                    const float x1 = s * 0.5f + side * s * 0.34f;
                    const float ys[] = {0.30f, 0.40f, 0.50f, 0.60f, 0.70f};
                    for (int i = 0; i + 1 < 5; ++i) {
                        // Parity swaps the inner and outer x, so a segment starts where the
                        // previous one ended and the four segments form one unbroken zigzag
                        // through the five heights.
                        const glm::vec2 a(i % 2 == 0 ? x0 : x1, s * ys[i]);
                        const glm::vec2 b(i % 2 == 0 ? x1 : x0, s * ys[i + 1]);
                        d = std::min(d, shapes::Segment(p, a, b, s * 0.025f));
                    }
                }
                return d;
            },
            colour);
    } else {
        CrossOut(canvas, s, colour);
    }
    return canvas.ToBitmap();
}

}  // namespace scenes::icons
