#pragma once
// Code-drawn UI pictures, drawn once per process and shared by every later scene load: they never
// change, and drawing the big ones takes a noticeable part of a frame.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace scenes {

using BitmapPtr = std::shared_ptr<const platform::Bitmap>;

// The picture stored under `key`, `width` x `height` pixels, drawn by `draw` the first time its
// pixels are needed (when it is first shown): keep what `draw` captures by value.
BitmapPtr CachedSprite(const std::string& key, int width, int height,
                       std::function<platform::Bitmap()> draw);

// A colour as part of a cache key, and as the sprite painter's vector.
std::string ColourKey(const platform::Color& c);
inline glm::vec4 ToVec4(const platform::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace scenes
