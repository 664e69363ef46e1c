/*
 * Holds an image's sprite and fill state and works out which part of its rectangle a linear fill
 * shows. The sprite setters all end in the two-argument SetSprite, which keeps the stored size in
 * step with the sprite, and SetNativeSize later applies that size to the rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/render/Bitmap.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Image::SetSprite(std::shared_ptr<const ::platform::Bitmap> sprite, const Vector2& pixelSize) {
    sprite_ = std::move(sprite);
    // Without a sprite the size is forced to 0, whatever the caller passed.
    spritePixelSize_ = sprite_ ? pixelSize : Vector2(0, 0);
}

void Image::SetSprite(std::shared_ptr<const ::platform::Bitmap> sprite) {
    // The size is read before the pointer is moved on, since a moved-from shared_ptr is empty.
    Vector2 size =
        sprite ? Vector2(static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height()))
               : Vector2(0, 0);
    SetSprite(std::move(sprite), size);
}

void Image::ClearSprite() {
    SetSprite(nullptr, {0, 0});
}

void Image::SetNativeSize() {
    if (!sprite_) {
        return;
    }
    if (RectTransform* rect = GetRectTransform()) {
        rect->SetSize(spritePixelSize_);
    }
}

void Image::SetFillAmount(float amount) {
    // NaN is caught first because comparisons with it are false, so a clamp could let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

UiRect Image::VisibleRect() const {
    RectTransform* rectTransform = GetRectTransform();
    UiRect rect = rectTransform ? rectTransform->WorldRect() : UiRect{};
    if (type != ImageType::Filled) {
        return rect;
    }
    if (fillMethod == FillMethod::Horizontal) {
        float width = rect.width * fillAmount_;
        // Filling from the right keeps the right edge in place. With x 10, width 200 and a fill of
        // 0.25, the width becomes 50 and x becomes 160, so the edge stays at 210.
        if (fillOrigin == kFillOriginRight) {
            rect.x += rect.width - width;
        }
        rect.width = width;
    } else if (fillMethod == FillMethod::Vertical) {
        float height = rect.height * fillAmount_;
        if (fillOrigin == kFillOriginTop) {
            rect.y += rect.height - height;
        }
        rect.height = height;
    }
    return rect;
}

}  // namespace platform::ui
