// The UI half of the bridge: canvases bottom to top, each one's graphics in painter's order.
#include <algorithm>
#include <cmath>

#include "platform/app/SceneRenderer.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The toolkit's rectangles are measured from the bottom left with y up; the draw list's from
// the top left with y down.
glm::vec2 TopLeft(const ui::UiRect& rect, float screenHeight) {
    // On a screen 1080 high, a rect at y 100 with height 50 has its top edge at 150 from the
    // bottom, which is 930 from the top.
    return {rect.x, screenHeight - (rect.y + rect.height)};
}

FillOrigin RadialOrigin(int origin) {
    switch (origin) {
        case ui::kRadialRight:
            return FillOrigin::Right;
        case ui::kRadialTop:
            return FillOrigin::Top;
        case ui::kRadialLeft:
            return FillOrigin::Left;
        // Bottom also serves for values that match none of the named origins.
        default:
            return FillOrigin::Bottom;
    }
}

// Turns an image into at most one quad. The rectangle is fitted to the sprite's aspect and cut for
// a straight fill while y still runs upwards; TopLeft converts it only afterwards, so changes to
// the shown rectangle belong before that call.
void AddImage(const ui::Image& image, const ui::UiRect& rect, float pixelsPerUnit,
              float screenHeight, RenderFrame& frame) {
    ui::UiRect shown = rect;
    const Vector2 spriteSize = image.SpritePixelSize();
    if (image.preserveAspect && image.Sprite() && spriteSize.x > 0 && spriteSize.y > 0 &&
        rect.width > 0 && rect.height > 0) {
        // The smaller ratio makes the whole sprite fit. A 200 by 100 sprite in a 300 by 300 rect
        // has ratios 1.5 and 3, so it is shown at 300 by 150, centred with 75 free above and
        // below.
        const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
        shown.width = spriteSize.x * scale;
        shown.height = spriteSize.y * scale;
        shown.x = rect.x + (rect.width - shown.width) * 0.5f;
        shown.y = rect.y + (rect.height - shown.height) * 0.5f;
    }
    UiQuad quad;
    quad.colour = ToVec4(image.DrawnColor());
    quad.sprite = image.Sprite().get();
    quad.slice = image.sliceBorder;
    quad.sliceScale = pixelsPerUnit;
    // Only images without a slice border are cut this way. Sliced ones take the branch below,
    // which keeps the full rectangle and passes the fill amount along.
    if (image.type == ui::ImageType::Filled && image.sliceBorder <= 0.0f &&
        (image.fillMethod == ui::FillMethod::Horizontal ||
         image.fillMethod == ui::FillMethod::Vertical)) {
        // A straight fill is a smaller quad showing that part of the sprite: a software
        // rasteriser would otherwise shade the whole rectangle to throw most of it away (the
        // start curtains are two full-screen images).
        const float f = image.FillAmount();
        if (f <= 0.0f) {
            return;
        }
        if (image.fillMethod == ui::FillMethod::Horizontal) {
            const float width = shown.width * f;
            // Filled by a quarter from the right, a rect 200 wide becomes a quad 50 wide, starting
            // 150 further right and showing the sprite from 0.75 to 1. Position and texture range
            // have to change together, or the picture would slide or stretch as it fills.
            if (image.fillOrigin == ui::kFillOriginRight) {
                shown.x += shown.width - width;
                quad.uvMin.x = 1.0f - f;
            } else {
                quad.uvMax.x = f;
            }
            shown.width = width;
        } else {
            // Rects grow upwards on screen; sprite rows run downwards.
            const float height = shown.height * f;
            // Filled by a quarter from the top, a rect 100 high moves up by 75 and shows the
            // sprite's first quarter of rows; from the bottom it stays in place and shows the last
            // quarter.
            if (image.fillOrigin == ui::kFillOriginTop) {
                shown.y += shown.height - height;
                quad.uvMax.y = f;
            } else {
                quad.uvMin.y = 1.0f - f;
            }
            shown.height = height;
        }
    } else if (image.type == ui::ImageType::Filled) {
        quad.fillAmount = image.FillAmount();
        quad.fillClockwise = image.fillClockwise;
        // Horizontal and Vertical get here only with a slice border, since the branch above takes
        // the rest.
        switch (image.fillMethod) {
            case ui::FillMethod::Horizontal:
                quad.fill = FillMethod::Horizontal;
                quad.fillOrigin =
                    image.fillOrigin == ui::kFillOriginRight ? FillOrigin::Right : FillOrigin::Left;
                break;
            case ui::FillMethod::Vertical:
                quad.fill = FillMethod::Vertical;
                quad.fillOrigin =
                    image.fillOrigin == ui::kFillOriginTop ? FillOrigin::Top : FillOrigin::Bottom;
                break;
            case ui::FillMethod::Radial360:
                quad.fill = FillMethod::Radial;
                quad.fillOrigin = RadialOrigin(image.fillOrigin);
                break;
        }
        if (quad.fillAmount <= 0.0f) {
            return;
        }
    }
    quad.position = TopLeft(shown, screenHeight);
    quad.size = {shown.width, shown.height};
    // Tested after fitting and cutting, so it judges the size that would really be drawn.
    if (quad.colour.a <= 0.0f || quad.size.x <= 0.0f || quad.size.y <= 0.0f) {
        return;
    }
    frame.AddUi(quad);
}

TextAlign HorizontalAlign(ui::TextAnchor anchor) {
    // Anchor fractions are split at a quarter and three quarters rather than compared for
    // equality, so small float errors do not change the alignment. Vertically, 1 is the top.
    const float x = ui::AnchorFraction(anchor).x;
    return x < 0.25f ? TextAlign::Left : x > 0.75f ? TextAlign::Right : TextAlign::Center;
}

TextVerticalAlign VerticalAlign(ui::TextAnchor anchor) {
    const float y = ui::AnchorFraction(anchor).y;
    return y > 0.75f   ? TextVerticalAlign::Top
           : y < 0.25f ? TextVerticalAlign::Bottom
                       : TextVerticalAlign::Middle;
}

// The largest whole size in [minSize, maxSize] (pixels) at which the wrapped text fits the box.
float BestFitSize(const Font& font, const std::string& text, glm::vec2 box, float minSize,
                  float maxSize) {
    auto fits = [&](float size) {
        TextLayoutOptions options;
        options.size = size;
        options.width = box.x;
        options.wrap = true;
        const glm::vec2 measured = font.Layout(text, options).size;
        // Half a pixel of slack keeps tiny rounding differences in the layout from rejecting a
        // size.
        return measured.x <= box.x + 0.5f && measured.y <= box.y + 0.5f;
    };
    int low = static_cast<int>(std::floor(minSize));
    int high = static_cast<int>(std::floor(maxSize));
    // The minimum is returned even when the text does not fit at it, so very long text can
    // overflow its box. The result is at least 1.
    if (high <= low || !fits(static_cast<float>(low))) {
        return static_cast<float>(std::max(low, 1));
    }
    // Binary search in which low is known to fit and sizes above high are ruled out, given that a
    // larger size never fits where a smaller one fails. With a range of 10 to 40 and 18 the
    // largest fit, it tries 25, 17, 21, 19 and 18.
    while (low < high) {
        // Rounds up so that the range always shrinks: with low 10 and high 11, rounding down would
        // give 10 again and the loop would never end.
        const int mid = (low + high + 1) / 2;
        if (fits(static_cast<float>(mid))) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return static_cast<float>(low);
}

}  // namespace

void SceneRenderer::FillUi(Engine& engine, RenderFrame& frame) {
    const float screenHeight = static_cast<float>(engine.ScreenHeight());
    std::vector<ui::Graphic*> graphics;
    for (ui::Canvas* canvas : ui::CanvasesInDrawOrder(engine)) {
        // The vector is reused between canvases to save allocations; clearing it keeps the
        // previous canvas's graphics from being carried over.
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (ui::Graphic* graphic : graphics) {
            ui::RectTransform* rectTransform = graphic->GetRectTransform();
            if (!rectTransform) {
                continue;
            }
            const ui::UiRect rect = rectTransform->WorldRect();
            if (auto* image = dynamic_cast<ui::Image*>(graphic)) {
                AddImage(*image, rect, rectTransform->ScreenScale().y, screenHeight, frame);
                continue;
            }
            auto* text = dynamic_cast<ui::Text*>(graphic);
            // Graphics that are neither Image nor Text are passed over here, as are texts with
            // nothing visible to draw.
            if (!text || text->text.empty() || text->DrawnColor().a <= 0.0f) {
                continue;
            }
            UiText out;
            out.text = text->text;
            out.position = TopLeft(rect, screenHeight);
            out.size = {rect.width, rect.height};
            const float pixelsPerUnit = rectTransform->ScreenScale().y;
            // Font sizes are given in canvas units: 24 at a scale of 1.5 is 36 pixels. The
            // best-fit limits below are scaled likewise, because the box is in pixels too.
            out.fontSize = static_cast<float>(text->fontSize) * pixelsPerUnit;
            out.colour = ToVec4(text->DrawnColor());
            out.font = text->bold ? nullptr : RegularFont();
            out.align = HorizontalAlign(text->alignment);
            out.verticalAlign = VerticalAlign(text->alignment);
            out.wrap = true;
            // A null font in the draw list stands for the bold one, so measuring has to switch to
            // boldFont_ itself to use the same glyph widths.
            const Font* measuring = out.font ? out.font : boldFont_;
            // Has to run before the shadow is set, whose offset is 5 % of the final size: 40
            // pixels give 2, and 20 or less give the minimum of 1.
            if (text->bestFit && measuring) {
                out.fontSize = BestFitSize(*measuring, out.text, out.size,
                                           static_cast<float>(text->minFontSize) * pixelsPerUnit,
                                           static_cast<float>(text->maxFontSize) * pixelsPerUnit);
            }
            // A soft shadow keeps light text readable over the bright track and sky.
            out.shadowOffset = glm::vec2(std::max(1.0f, out.fontSize * 0.05f));
            out.shadowColour = {0.0f, 0.0f, 0.0f, 0.35f};  // times the text's own alpha
            frame.AddUi(out);
        }
    }
}

}  // namespace platform
