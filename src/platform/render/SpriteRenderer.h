#pragma once
// A flat picture in the object's XY plane, one world unit per `pixelsPerUnit` pixels, tinted by
// `color`. Sprites are drawn in code into bitmaps.

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace platform {

class Bitmap;

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<const Bitmap> sprite;
    Color color = colors::white;
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100.0f;
};

}  // namespace platform
