#include "scenes/UiKit.h"

#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace scenes::kit {

namespace ui = platform::ui;
namespace layout = platform::ui::UiLayout;
using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

std::string SizeKey(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

BitmapPtr PanelSprite(int width, int height, float radius, const Color& fill, float border,
                      const Color& borderColour) {
    return CachedSprite("panel" + SizeKey(width, height) + "r" + std::to_string(radius) +
                            ColourKey(fill) + std::to_string(border) + ColourKey(borderColour),
                        [&] {
                            return platform::Sprites::RoundedPanel(
                                width, height, radius, ToVec4(fill), border, ToVec4(borderColour));
                        });
}

BitmapPtr PillSprite(int width, int height, const Color& colour) {
    return CachedSprite("pill" + SizeKey(width, height) + ColourKey(colour), [&] {
        return platform::Sprites::PillButton(width, height, ToVec4(colour));
    });
}

BitmapPtr CircleSprite(int size, const Color& colour) {
    return CachedSprite("circle" + std::to_string(size) + ColourKey(colour),
                        [&] { return platform::Sprites::Circle(size, ToVec4(colour)); });
}

BitmapPtr CoinSprite(int size) {
    return CachedSprite("coin" + std::to_string(size),
                        [size] { return platform::Sprites::Coin(size); });
}

ui::Image& Picture(SceneObject& object, BitmapPtr sprite, const Color& tint) {
    ui::Image& image = layout::AddImage(object, tint);
    image.SetSprite(std::move(sprite));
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

ui::Text& Label(SceneObject& parent, const std::string& name, const std::string& text, int fontSize,
                const Vector2& anchor, const Vector2& size, const Vector2& offset) {
    SceneObject& object = layout::CreateAt(parent, name, anchor, size, offset);
    ui::Text& label = layout::AddText(object, text, fontSize, theme::kWhite);
    label.bold = true;
    return label;
}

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

}  // namespace scenes::kit
