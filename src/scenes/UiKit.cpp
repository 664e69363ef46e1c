#include "scenes/UiKit.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/GameIcons.h"
#include "ui/CoinPrice.h"

namespace scenes::kit {

namespace ui = platform::ui;
namespace layout = platform::ui::UiLayout;
using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

// The "x" keeps sizes apart that would otherwise run together: 12 by 3 gives "12x3" and 1 by 23
// gives "1x23".
std::string SizeKey(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Corners of `slice` pixels and a middle of two that the stretch repeats. A side shorter than
// two corners cannot be sliced: such a sprite is drawn whole, at its full size.
int SlicedLength(int length, float slice) {
    return std::min(length, 2 * static_cast<int>(std::ceil(slice)) + 2);
}

bool Sliceable(int width, int height, float slice) {
    return static_cast<float>(std::min(width, height)) >= 2.0f * slice;
}

}  // namespace

// A 600x200 panel with radius 40 and no border gets slice 41, so only 84x84 pixels are drawn (2 *
// 41 + 2) and stretched to 600x200. At 60x200 the short side is below 82, so slice falls to 0 and
// all 60x200 pixels are drawn.
SlicedSprite PanelSprite(int width, int height, float radius, const Color& fill, float border,
                         const Color& borderColour) {
    // One pixel past the radius (and the border) keeps the anti-aliased edge inside the corner.
    float slice = std::ceil(std::max(radius, border)) + 1.0f;
    int w = SlicedLength(width, slice);
    int h = SlicedLength(height, slice);
    if (!Sliceable(width, height, slice)) {
        slice = 0.0f;
        w = width;
        h = height;
    }
    // The key uses the drawn size, not the shown one, so large panels of different sizes but equal
    // style share one bitmap. Any new input that changes the pixels must join the key, or two
    // looks would share an entry.
    BitmapPtr sprite =
        CachedSprite("panel" + SizeKey(w, h) + "r" + std::to_string(radius) + ColourKey(fill) +
                         std::to_string(border) + ColourKey(borderColour),
                     w, h, [=] {
                         return platform::Sprites::RoundedPanel(w, h, radius, ToVec4(fill), border,
                                                                ToVec4(borderColour));
                     });
    return {std::move(sprite), Vector2(width, height), slice};
}

// A 400x100 pill has slice 50 and is drawn 102x100. A pill narrower than it is high, such as
// 80x100, cannot hold both ends and is drawn whole with slice 0.
SlicedSprite PillSprite(int width, int height, const Color& colour) {
    // The ends are half circles: only the straight middle stretches, and only sideways.
    float slice = static_cast<float>(height) * 0.5f;
    int w = SlicedLength(width, slice);
    if (!Sliceable(width, height, slice)) {
        slice = 0.0f;
        w = width;
    }
    BitmapPtr sprite =
        CachedSprite("pill" + SizeKey(w, height) + ColourKey(colour), w, height,
                     [=] { return platform::Sprites::PillButton(w, height, ToVec4(colour)); });
    return {std::move(sprite), Vector2(width, height), slice};
}

BitmapPtr CircleSprite(int size, const Color& colour) {
    return CachedSprite("circle" + std::to_string(size) + ColourKey(colour), size, size,
                        [=] { return platform::Sprites::Circle(size, ToVec4(colour)); });
}

BitmapPtr CoinSprite(int size) {
    return CachedSprite("coin" + std::to_string(size), size, size,
                        [size] { return icons::Coin(size); });
}

ui::Image& Picture(SceneObject& object, BitmapPtr sprite, const Color& tint) {
    ui::Image& image = layout::AddImage(object, tint);
    image.SetSprite(std::move(sprite));
    return image;
}

// The shown size and slice must come from the same SlicedSprite as the bitmap, since the bitmap
// alone may be far smaller than the panel it stands for.
ui::Image& Picture(SceneObject& object, const SlicedSprite& sprite, const Color& tint) {
    ui::Image& image = layout::AddImage(object, tint);
    image.SetSprite(sprite.sprite, sprite.size);
    image.sliceBorder = sprite.slice;
    return image;
}

ui::Image& Decoration(SceneObject& object, const Color& colour) {
    ui::Image& image = layout::AddImage(object, colour);
    image.raycastTarget = false;
    return image;
}

ui::Image& Decoration(SceneObject& object, BitmapPtr sprite, const Color& tint) {
    ui::Image& image = Decoration(object, tint);
    image.SetSprite(std::move(sprite));
    return image;
}

ui::Image& Decoration(SceneObject& object, const SlicedSprite& sprite, const Color& tint) {
    ui::Image& image = Picture(object, sprite, tint);
    image.raycastTarget = false;
    return image;
}

ui::Text& Label(SceneObject& parent, const std::string& name, const std::string& text, int fontSize,
                const Vector2& anchor, const Vector2& size, const Vector2& offset) {
    SceneObject& object = layout::CreateAt(parent, name, anchor, size, offset);
    ui::Text& label = layout::AddText(object, text, fontSize, theme::kWhite);
    label.bold = true;
    return label;
}

// The size is cut to whole units before drawing, so 300.7 becomes a pill 300 wide.
ui::Button& MakePillButton(SceneObject& object, const Vector2& size, const Color& colour) {
    Picture(object, PillSprite(static_cast<int>(size.x), static_cast<int>(size.y), colour));
    return layout::AddButton(object, theme::kWhite);
}

ui::Button& PillButton(SceneObject& parent, const std::string& name, const std::string& text,
                       const Color& colour, const Vector2& anchor, const Vector2& size,
                       const Vector2& offset) {
    SceneObject& object = layout::CreateAt(parent, name, anchor, size, offset);
    ui::Button& button = MakePillButton(object, size, colour);
    Label(object, "Label", text, 52, {0.5f, 0.5f}, size);
    return button;
}

SceneObject& RefusalNote(SceneObject& button, const Vector2& anchor, const Vector2& offset) {
    const Vector2 size{420, 70};
    SceneObject& note = layout::CreateAt(button, "NotEnoughCoins", anchor, size, offset);
    Decoration(note, PanelSprite(static_cast<int>(size.x), static_cast<int>(size.y), 35.0f),
               theme::kDim);
    Label(note, "Text", game::CoinPrice::kNotEnoughText, 38, {0.5f, 0.5f}, size);
    note.SetActive(false);
    return note;
}

}  // namespace scenes::kit
