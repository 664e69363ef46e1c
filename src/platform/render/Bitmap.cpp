#include "platform/render/Bitmap.h"

#include <atomic>

namespace platform {

uint64_t NextRenderResourceId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

Bitmap::Bitmap() : id_(NextRenderResourceId()) {}

Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_, fill),
      id_(NextRenderResourceId()) {}

// A copy is a different texture: it gets its own id.
Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      version_(1),
      id_(NextRenderResourceId()) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        ++version_;
    }
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      version_(other.version_),
      id_(NextRenderResourceId()) {
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    ++other.version_;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = std::move(other.pixels_);
        ++version_;
        other.width_ = other.height_ = 0;
        other.pixels_.clear();
        ++other.version_;
    }
    return *this;
}

}  // namespace platform
