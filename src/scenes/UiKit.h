#pragma once
// The building blocks the HUD and the menus are made of: code-drawn sprites (drawn once per
// process, see SpriteCache), pictures, labels and pill buttons, all in the theme's colours.

#include <string>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "scenes/SpriteCache.h"
#include "ui/UiTheme.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace scenes {
namespace theme = game::theme;
}  // namespace scenes

namespace scenes::kit {

// A sprite drawn small and shown stretched to `size` canvas units by nine-slice: its `slice`
// pixels along each edge keep their size. Drawing a big panel pixel by pixel would hold up the
// first frame and the memory of a full-screen picture.
struct SlicedSprite {
    BitmapPtr sprite;
    platform::Vector2 size;
    float slice = 0.0f;
};

// A rounded panel; white ones are tinted by the image that shows them.
SlicedSprite PanelSprite(int width, int height, float radius,
                         const platform::Color& fill = theme::kWhite, float border = 0.0f,
                         const platform::Color& borderColour = theme::kWhite);
SlicedSprite PillSprite(int width, int height, const platform::Color& colour);
BitmapPtr CircleSprite(int size, const platform::Color& colour = theme::kWhite);
BitmapPtr CoinSprite(int size);

// A picture that takes presses (it is what a button on the same object shows and is hit by).
platform::ui::Image& Picture(platform::SceneObject& object, BitmapPtr sprite,
                             const platform::Color& tint = theme::kWhite);
platform::ui::Image& Picture(platform::SceneObject& object, const SlicedSprite& sprite,
                             const platform::Color& tint = theme::kWhite);
// A plain colour or a picture that lets presses through, to what lies behind it.
platform::ui::Image& Decoration(platform::SceneObject& object, const platform::Color& colour);
platform::ui::Image& Decoration(platform::SceneObject& object, BitmapPtr sprite,
                                const platform::Color& tint = theme::kWhite);
platform::ui::Image& Decoration(platform::SceneObject& object, const SlicedSprite& sprite,
                                const platform::Color& tint = theme::kWhite);

// A bold white text on a child of `parent`.
platform::ui::Text& Label(platform::SceneObject& parent, const std::string& name,
                          const std::string& text, int fontSize,
                          const platform::Vector2& anchor = {0.5f, 0.5f},
                          const platform::Vector2& size = {600, 100},
                          const platform::Vector2& offset = {0, 0});

// Makes `object` a button drawn as a pill in `colour`; the button's own tint stays white.
platform::ui::Button& MakePillButton(platform::SceneObject& object, const platform::Vector2& size,
                                     const platform::Color& colour);
// A pill button on a child of `parent` with its text across it.
platform::ui::Button& PillButton(platform::SceneObject& parent, const std::string& name,
                                 const std::string& text, const platform::Color& colour,
                                 const platform::Vector2& anchor, const platform::Vector2& size,
                                 const platform::Vector2& offset = {0, 0});

// "Not enough coins" on a dimmed pill, hidden, on a child of `button` at `anchor` + `offset`;
// it lets presses through.
platform::SceneObject& RefusalNote(platform::SceneObject& button, const platform::Vector2& anchor,
                                   const platform::Vector2& offset);

}  // namespace scenes::kit
