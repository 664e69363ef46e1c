#pragma once
// A small painter for sprites drawn in code. Shapes are signed distance functions in pixels
// (negative inside); each layer is blended "over" the canvas with one pixel of anti-aliasing.
// Pixel centres are at (x + 0.5, y + 0.5), Y down.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Bitmap.h"

namespace platform {

using ShapeDistance = std::function<float(glm::vec2)>;
using ShapeShading = std::function<glm::vec4(glm::vec2)>;

namespace shapes {
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float radius);
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
// Convex or concave polygon, points in order.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
float Ring(float distance, float halfWidth);  // turns a filled shape into its outline
}  // namespace shapes

// `colour` darkened (factor < 1) or lightened, clamped to [0, 1]; alpha kept.
glm::vec4 Shade(glm::vec4 colour, float factor);

class SpriteCanvas {
  public:
    SpriteCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const ShapeDistance& shape, glm::vec4 colour);
    void Fill(const ShapeDistance& shape, const ShapeShading& shading);
    // Blends `colour` only where something is already painted (keeps the canvas alpha).
    void Overlay(const ShapeDistance& shape, glm::vec4 colour);

    Bitmap ToBitmap() const;

  private:
    void Blend(size_t index, glm::vec4 colour, float coverage, bool keepAlpha);

    int width_;
    int height_;
    std::vector<glm::vec4> premultiplied_;
};

}  // namespace platform
