#pragma once
// An RGBA8 pixel buffer in straight (not premultiplied) alpha, rows top to bottom.
// Named Bitmap, not Image, because the UI layer has its own Image component in this namespace.
// The GPU side keeps one texture per bitmap and re-uploads it when the version changes, so call
// MarkChanged() after editing pixels in place.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Bitmap {
  public:
    Bitmap();
    Bitmap(int width, int height, Rgba8 fill = {});
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    // A bitmap whose size is known now and whose pixels `paint` draws (at that size) the first
    // time anything reads or writes them: a sprite that is never shown is never drawn, and one
    // that is shown later does not hold up the start. `paint` must draw the same pixels every
    // time: the bitmap keeps it to draw them again after ReleasePixels.
    static Bitmap Deferred(int width, int height, std::function<Bitmap()> paint);
    // Whether the pixels are held now (always, for a bitmap that is not deferred).
    bool Painted() const { return !paint_ || !pixels_.empty() || Empty(); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    Rgba8 At(int x, int y) const { return Pixels()[Index(x, y)]; }
    void Set(int x, int y, Rgba8 colour) { MutablePixels()[Index(x, y)] = colour; }
    const std::vector<Rgba8>& Pixels() const {
        if (!Painted()) {
            Paint();
        }
        return pixels_;
    }
    // Editing in place makes a deferred bitmap an ordinary one: its painter would undo the edit.
    std::vector<Rgba8>& MutablePixels() {
        if (!Painted()) {
            Paint();
        }
        paint_ = nullptr;
        return pixels_;
    }

    // Frees the pixels of a deferred bitmap not edited since it was made, once the GPU holds a
    // copy; the next read draws them again. Returns whether it freed them.
    bool ReleasePixels() const;

    // Changes whenever the pixels may have changed; the GPU cache compares it.
    uint64_t Version() const { return version_; }
    void MarkChanged() { ++version_; }

    // Unique for the lifetime of the process, so a cache is never fooled by a reused address.
    uint64_t Id() const { return id_; }

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    void Paint() const;

    int width_ = 0;
    int height_ = 0;
    // Drawn by paint_ when read while empty, and freed again by ReleasePixels, hence mutable.
    mutable std::vector<Rgba8> pixels_;
    std::function<Bitmap()> paint_;
    uint64_t version_ = 1;
    uint64_t id_;
};

// A process-wide unique number for GPU cache keys (bitmaps and meshes).
uint64_t NextRenderResourceId();

}  // namespace platform
