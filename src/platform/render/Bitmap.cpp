/*
 * Creates, copies, moves and lazily paints pixel buffers while keeping the identity that caches
 * compare. A newly constructed bitmap draws its id from one shared counter, whereas assignment
 * keeps the target's id and raises its version.
 */
#include "platform/render/Bitmap.h"

#include <atomic>
#include <string>
#include <utility>

#include "platform/core/Assert.h"

namespace platform {

uint64_t NextRenderResourceId() {
    // Atomic, so bitmaps built on different threads still get different ids.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

Bitmap::Bitmap() : id_(NextRenderResourceId()) {}

// Negative sizes become 0. The pixel count is computed from the clamped members, which must
// therefore be declared before pixels_.
Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_, fill),
      id_(NextRenderResourceId()) {}

Bitmap Bitmap::Deferred(int width, int height, std::function<Bitmap()> paint) {
    Bitmap bitmap;
    bitmap.width_ = width > 0 ? width : 0;
    bitmap.height_ = height > 0 ? height : 0;
    bitmap.paint_ = std::move(paint);
    return bitmap;
}

// Needs a painter, so callers test Painted() first. The version stays put because the picture is
// the same one.
void Bitmap::Paint() const {
    Bitmap drawn = paint_();
    JR_ASSERT(drawn.width_ == width_ && drawn.height_ == height_,
              "a deferred bitmap of " + std::to_string(width_) + "x" + std::to_string(height_) +
                  " was painted at " + std::to_string(drawn.width_) + "x" +
                  std::to_string(drawn.height_));
    // Index() strides by width_, so pixels of another size would be read from the wrong places.
    pixels_ = std::move(drawn.pixels_);
}

bool Bitmap::ReleasePixels() const {
    if (!paint_ || pixels_.empty()) {
        return false;
    }
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<Rgba8>().swap(pixels_);
    return true;
}

// A copy is a different texture: it gets its own id.
Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      paint_(other.paint_),
      version_(1),
      id_(NextRenderResourceId()) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        paint_ = other.paint_;
        ++version_;
    }
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      paint_(std::move(other.paint_)),
      version_(other.version_),
      id_(NextRenderResourceId()) {
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    other.paint_ = nullptr;
    // The source keeps its id but has lost its picture, so its version must move too.
    ++other.version_;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = std::move(other.pixels_);
        paint_ = std::move(other.paint_);
        ++version_;
        other.width_ = other.height_ = 0;
        other.pixels_.clear();
        // A moved-from std::function may still hold a target, so it is reset explicitly.
        other.paint_ = nullptr;
        ++other.version_;
    }
    return *this;
}

}  // namespace platform
