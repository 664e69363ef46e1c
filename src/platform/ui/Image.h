#pragma once
// A coloured rectangle, optionally showing a sprite, optionally only partly filled (progress
// bars, shrinking overlays). Sprites are pixel buffers of the renderer, drawn in code; one
// sprite pixel is one canvas unit at native size.

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace platform {
class Bitmap;
}

namespace platform::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
enum FillOrigin : int {
    kFillOriginLeft = 0,
    kFillOriginRight = 1,
    kFillOriginBottom = 0,
    kFillOriginTop = 1,
    kRadialBottom = 0,
    kRadialRight = 1,
    kRadialTop = 2,
    kRadialLeft = 3,
};

class Image : public Graphic {
  public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Nine-slice: this many sprite pixels along each edge keep their size (a sprite pixel per
    // canvas unit) when the image is stretched, so a small rounded sprite makes a panel of any
    // size with round corners. 0 stretches the whole sprite.
    float sliceBorder = 0.0f;

    const std::shared_ptr<const ::platform::Bitmap>& Sprite() const { return sprite_; }
    // The sprite with its size in pixels (what SetNativeSize applies).
    void SetSprite(std::shared_ptr<const ::platform::Bitmap> sprite, const Vector2& pixelSize);
    // The sprite at its own pixel size.
    void SetSprite(std::shared_ptr<const ::platform::Bitmap> sprite);
    void ClearSprite();
    Vector2 SpritePixelSize() const { return spritePixelSize_; }
    // Sizes the rectangle to the sprite's pixel size; without a sprite it does nothing.
    void SetNativeSize();

    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a NaN reads as 0.
    void SetFillAmount(float amount);

    // The part of the rectangle (screen pixels) a linear fill shows: the whole rectangle for
    // Simple images, the filled share for Horizontal and Vertical fills. Radial fills are
    // shaped by the renderer from FillAmount, fillOrigin and fillClockwise; they get the
    // whole rectangle here.
    UiRect VisibleRect() const;

  private:
    std::shared_ptr<const ::platform::Bitmap> sprite_;
    Vector2 spritePixelSize_{0, 0};
    float fillAmount_ = 1.0f;
};

}  // namespace platform::ui
