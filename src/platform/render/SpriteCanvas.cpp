/*
 * Samples a shape's signed distance at pixel centres, turns it into coverage and layers the colour
 * onto a float canvas. Fill and Overlay scan the whole canvas and hand covered pixels to Blend.
 * Colours stay premultiplied by alpha while layers build up, and ToBitmap converts them to
 * straight 8-bit values. Layers land in call order, so a later shape covers an earlier one.
 */
#include "platform/render/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

glm::vec4 Shade(glm::vec4 colour, float factor) {
    return glm::vec4(glm::clamp(glm::vec3(colour) * factor, 0.0f, 1.0f), colour.a);
}

namespace shapes {

float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float radius) {
    // A radius beyond the shorter half side is cut to it: half size 10 by 5 with radius 20 uses 5,
    // which gives a pill.
    radius = std::min(radius, std::min(halfSize.x, halfSize.y));
    const glm::vec2 q = glm::abs(p - centre) - halfSize + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    // h is the nearest point's position along the segment, held to its ends. The floor on the
    // divisor lets a equal b, which yields a circle.
    const float h = glm::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    if (v.size() < 3) {
        // Too few points enclose no area, so every pixel is far outside and gets no coverage.
        return 1e9f;
    }
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i];
        const glm::vec2 w = p - v[i];
        const glm::vec2 b = w - e * glm::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Tests whether this edge crosses the horizontal line through p on one particular side.
        // Each crossing flips the sign, so an odd count means inside, for concave outlines too.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            sign = -sign;
        }
    }
    return sign * std::sqrt(d);
}

float Ring(float distance, float halfWidth) {
    return std::abs(distance) - halfWidth;
}

}  // namespace shapes

SpriteCanvas::SpriteCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      premultiplied_(static_cast<size_t>(width_) * height_, glm::vec4(0.0f)) {}

void SpriteCanvas::Blend(size_t index, glm::vec4 colour, float coverage, bool keepAlpha) {
    const float a = glm::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) {
        return;
    }
    glm::vec4& dst = premultiplied_[index];
    if (keepAlpha) {
        // The colour is scaled by the existing alpha to match the premultiplied canvas, so an
        // empty pixel stays empty.
        const glm::vec3 mixed = glm::mix(glm::vec3(dst), glm::vec3(colour) * dst.a, a);
        dst = glm::vec4(mixed, dst.a);
        return;
    }
    dst = glm::vec4(glm::vec3(colour) * a, a) + dst * (1.0f - a);
}

void SpriteCanvas::Fill(const ShapeDistance& shape, glm::vec4 colour) {
    Fill(shape, [colour](glm::vec2) { return colour; });
}

void SpriteCanvas::Fill(const ShapeDistance& shape, const ShapeShading& shading) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            // The edge ramp is one pixel wide: distance -0.5 gives full coverage, 0 gives half and
            // 0.5 gives none.
            const float coverage = glm::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0.0f) {
                Blend(static_cast<size_t>(y) * width_ + x, shading(p), coverage, false);
            }
        }
    }
}

void SpriteCanvas::Overlay(const ShapeDistance& shape, glm::vec4 colour) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            const float coverage = glm::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0.0f) {
                Blend(static_cast<size_t>(y) * width_ + x, colour, coverage, true);
            }
        }
    }
}

Bitmap SpriteCanvas::ToBitmap() const {
    Bitmap bitmap(width_, height_);
    auto& pixels = bitmap.MutablePixels();
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(glm::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (size_t i = 0; i < premultiplied_.size(); ++i) {
        const glm::vec4& c = premultiplied_[i];
        // Undoes the premultiplication: 0.5 at alpha 0.5 becomes 1.0. Fully transparent pixels
        // become black instead of dividing by zero.
        const glm::vec3 straight = c.a > 0.0f ? glm::vec3(c) / c.a : glm::vec3(0.0f);
        pixels[i] = {byte(straight.r), byte(straight.g), byte(straight.b), byte(c.a)};
    }
    bitmap.MarkChanged();
    return bitmap;
}

}  // namespace platform
