/*
 * Builds each sprite from its arguments alone and returns it as a new bitmap. Panels, buttons,
 * markers, circles and splats stack distance shapes on a SpriteCanvas, where the order of the
 * fills decides what shows on top. The soft particle and the two track tiles compute every pixel
 * directly and write it to the bitmap. Sizes are mostly fractions of the sprite's side, so a shape
 * keeps its proportions at other resolutions. Splat randomness comes from a local state that is
 * seeded per call and passed by reference.
 */
#include "platform/render/Sprites.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/render/SpriteCanvas.h"

namespace platform {

namespace {
constexpr float kPi = glm::pi<float>();
constexpr glm::vec4 kWhite(1.0f);

// A xorshift step that updates the caller's state in place. Zero maps to zero forever, so the
// state must start nonzero.
uint32_t NextRandom(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
float RandomUnit(uint32_t& state) {
    // Keeps 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
    return (NextRandom(state) & 0xFFFFFF) / float(0x1000000);
}
}  // namespace

Bitmap Sprites::RoundedPanel(int width, int height, float radius, glm::vec4 fill, float border,
                             glm::vec4 borderColour) {
    SpriteCanvas canvas(width, height);
    const glm::vec2 centre(width * 0.5f, height * 0.5f);
    // The half-pixel inset puts the straight edges on the outermost pixel centres, which therefore
    // get half coverage.
    const glm::vec2 half = centre - glm::vec2(0.5f);
    // With a border, the whole panel is first painted in the border colour and the smaller fill
    // then covers its middle.
    canvas.Fill([=](glm::vec2 p) { return shapes::RoundedBox(p, centre, half, radius); },
                border > 0.0f ? borderColour : fill);
    if (border > 0.0f) {
        canvas.Fill(
            [=](glm::vec2 p) {
                // Shrinking the radius by the border keeps the two corner arcs concentric: radius
                // 12 with border 3 gives an inner radius of 9.
                return shapes::RoundedBox(p, centre, half - glm::vec2(border),
                                          std::max(radius - border, 0.0f));
            },
            fill);
    }
    return canvas.ToBitmap();
}

Bitmap Sprites::PillButton(int width, int height, glm::vec4 colour) {
    SpriteCanvas canvas(width, height);
    const float h = static_cast<float>(height);
    // The face gives up this height so that the shape shifted down by the lip still fits: at
    // height 100 the face takes 92 and the lip 8.
    const float lip = h * 0.08f;
    const glm::vec2 centre(width * 0.5f, (h - lip) * 0.5f);
    const glm::vec2 half(width * 0.5f - 0.5f, (h - lip) * 0.5f - 0.5f);
    // The darker lip peeks out below the face, reading as thickness.
    canvas.Fill(
        [=](glm::vec2 p) {
            return shapes::RoundedBox(p, centre + glm::vec2(0, lip), half, half.y);
        },
        Shade(colour, 0.72f));
    canvas.Fill([=](glm::vec2 p) { return shapes::RoundedBox(p, centre, half, half.y); },
                [=](glm::vec2 p) {
                    // Runs from 0 at the top of the face to 1 at its bottom, taking the shade from
                    // 15% brighter to 5% darker.
                    const float t = glm::clamp(p.y / (h - lip), 0.0f, 1.0f);
                    return Shade(colour, glm::mix(1.15f, 0.95f, t));
                });
    // A soft glossy band across the top half.
    canvas.Overlay(
        [=](glm::vec2 p) {
            // The band's radius equals its half height, so its ends are round. Overlay leaves the
            // button's alpha as it was.
            return shapes::RoundedBox(p, centre - glm::vec2(0, half.y * 0.45f),
                                      glm::vec2(half.x - half.y * 0.6f, half.y * 0.28f),
                                      half.y * 0.28f);
        },
        glm::vec4(1, 1, 1, 0.28f));
    return canvas.ToBitmap();
}

Bitmap Sprites::ProgressMarker(int size, bool filled, glm::vec4 colour) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    const float r = s * 0.5f - 1.0f;
    if (filled) {
        // The white disc stays visible between 0.78 r and r, forming the border around the
        // coloured dot.
        canvas.Fill([=](glm::vec2 p) { return shapes::Circle(p, c, r); }, kWhite);
        canvas.Fill([=](glm::vec2 p) { return shapes::Circle(p, c, r * 0.78f); }, colour);
        canvas.Overlay(
            [=](glm::vec2 p) { return shapes::Circle(p, c - glm::vec2(r * 0.25f), r * 0.22f); },
            glm::vec4(1, 1, 1, 0.45f));
    } else {
        // The ring spans 0.12 r either side of 0.86 r, so it runs from 0.74 r to 0.98 r and its
        // middle stays transparent.
        canvas.Fill(
            [=](glm::vec2 p) { return shapes::Ring(shapes::Circle(p, c, r * 0.86f), r * 0.12f); },
            colour);
    }
    return canvas.ToBitmap();
}

Bitmap Sprites::Circle(int size, glm::vec4 colour) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    canvas.Fill(
        [=](glm::vec2 p) { return shapes::Circle(p, glm::vec2(s * 0.5f), s * 0.5f - 1.0f); },
        colour);
    return canvas.ToBitmap();
}

Bitmap Sprites::SoftParticle(int size) {
    Bitmap bitmap(size, size);
    const float s = static_cast<float>(bitmap.Width());
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const float d =
                glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(s * 0.5f)) / (s * 0.5f);
            const float t = glm::clamp(1.0f - d, 0.0f, 1.0f);
            // Smoothstep easing flattens the falloff at the centre and at the rim. Halfway out, t
            // is 0.5 and alpha is 0.5, stored as 128.
            const float alpha = t * t * (3.0f - 2.0f * t);
            bitmap.Set(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255.0f))});
        }
    }
    bitmap.MarkChanged();
    return bitmap;
}

Bitmap Sprites::PaintSplat(int size, uint32_t seed) {
    SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    uint32_t state = seed * 2654435761u + 0x9E3779B9u;
    // NextRandom would return zero forever from a zero state, giving every wave and droplet the
    // same values.
    if (state == 0) {
        state = 1;
    }
    struct Wave {
        float frequency, amplitude, phase;
    };
    std::vector<Wave> waves;
    for (int i = 0; i < 4; ++i) {
        // Whole-number frequencies, 3 to 8, make the outline meet itself where atan2 jumps from pi
        // to -pi. Braced values are evaluated left to right, so reordering these draws changes the
        // splat a seed produces.
        waves.push_back({static_cast<float>(3 + NextRandom(state) % 6),
                         0.03f + RandomUnit(state) * 0.07f, RandomUnit(state) * 2.0f * kPi});
    }
    // Four waves of amplitude below 0.1 can stretch the radius to at most 1.4 times this, or 0.42
    // of the size, so the blob stays inside the canvas.
    const float base = s * 0.30f;
    canvas.Fill(
        [=](glm::vec2 p) {
            const glm::vec2 d = p - c;
            const float angle = std::atan2(d.y, d.x);
            float radius = 1.0f;
            for (const Wave& w : waves) {
                radius += w.amplitude * std::sin(angle * w.frequency + w.phase);
            }
            // The waves make this value change faster than true distance where the outline is
            // steep. Scaling by 0.8 widens the soft edge and leaves the zero line in place.
            return (glm::length(d) - base * radius) * 0.8f;
        },
        kWhite);
    // Gives 3 to 6 droplets, drawn from the same state after the waves, so a change in the wave
    // count alters them too.
    const int droplets = 3 + static_cast<int>(NextRandom(state) % 4);
    for (int i = 0; i < droplets; ++i) {
        const float angle = RandomUnit(state) * 2.0f * kPi;
        const float distance = s * (0.36f + RandomUnit(state) * 0.10f);
        const float radius = s * (0.025f + RandomUnit(state) * 0.035f);
        const glm::vec2 at = c + glm::vec2(std::cos(angle), std::sin(angle)) * distance;
        canvas.Fill([=](glm::vec2 p) { return shapes::Circle(p, at, radius); }, kWhite);
    }
    return canvas.ToBitmap();
}

Bitmap Sprites::TrackTile(int size, TilePattern pattern, glm::vec4 light, glm::vec4 dark,
                          int cells) {
    Bitmap bitmap(size, size);
    // Zero cells would also make the edge width zero, leaving smoothstep no range to ramp over.
    cells = std::max(cells, 1);
    const float s = static_cast<float>(bitmap.Width());
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(glm::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Position counted in pattern periods. A whole number of them fits the tile, so
            // opposite sides line up when it repeats.
            const float u = (x + 0.5f) / s * cells;
            const float v = (y + 0.5f) / s * cells;
            // Smooth the stripe edges over about a pixel so the texture does not shimmer.
            const float edge = cells / s;
            auto band = [edge](float t) {
                // Signed distance to the dark half of each period, measured around the wrap.
                const float offset = t - 0.75f;
                // Wraps the offset to within half a period. At t = 0.75 the distance is 0 and the
                // result dark; at 0.25 it is 0.5 and light; at 0.5 it sits on the boundary.
                const float fromDarkCentre = std::abs(offset - std::floor(offset + 0.5f));
                return glm::smoothstep(-edge, edge, 0.25f - fromDarkCentre);
            };
            float mixAmount = band(v);
            if (pattern == TilePattern::Checker) {
                const float bu = band(u);
                // A soft exclusive or: two dark bands give 1 + 1 - 2 = 0, light, and one alone
                // gives 1, dark. Smoothed edge values blend in between.
                mixAmount = bu + mixAmount - 2.0f * bu * mixAmount;
            }
            const glm::vec4 colour = glm::mix(light, dark, glm::clamp(mixAmount, 0.0f, 1.0f));
            bitmap.Set(x, y, {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)});
        }
    }
    bitmap.MarkChanged();
    return bitmap;
}

Bitmap Sprites::LaneTile(int size, glm::vec4 light, glm::vec4 dark, glm::vec4 line, glm::vec4 edge,
                         int lines) {
    Bitmap bitmap(size, size);
    lines = std::max(lines, 1);
    const float s = static_cast<float>(bitmap.Width());
    const float pixel = 1.0f / s;
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(glm::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Coverage of a band |t - centre| < halfWidth, smoothed over a pixel.
    auto cover = [pixel](float distance, float halfWidth) {
        // The reversed limits make the ramp fall with distance: 1 a pixel inside the band, 0.5 on
        // its edge and 0 a pixel outside.
        return glm::smoothstep(pixel, -pixel, distance - halfWidth);
    };
    constexpr float kEdge = 0.035f;
    constexpr float kLineHalf = 0.009f;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const float v = (y + 0.5f) / s;
        // Two bands a repeat, with a soft seam so the shades do not shimmer far away.
        const float band = cover(std::abs(v - 0.75f), 0.25f);
        // Two dashes a repeat, centred in each band.
        const float dashV = std::abs(v - std::floor(v * 2.0f) * 0.5f - 0.25f);
        // Each dash reaches 0.14 either side of its band's centre, so they cover V from 0.11 to
        // 0.39 and from 0.61 to 0.89.
        const float dash = cover(dashV, 0.14f);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const float u = (x + 0.5f) / s;
            glm::vec4 colour = glm::mix(light, dark, band);
            const float cell = u * lines;
            // Dividing by lines turns the distance back into U, so line width does not depend on
            // the count. With 4 lines, the centres are at 0.125, 0.375, 0.625 and 0.875.
            const float toLine = std::abs(cell - std::floor(cell) - 0.5f) / lines;
            colour = glm::mix(colour, line, dash * cover(toLine, kLineHalf));
            // Distance to the nearer side, which draws both strips at once. They are mixed in
            // after the dashes and so cover any that reach them.
            const float toSide = std::min(u, 1.0f - u);
            colour = glm::mix(colour, edge, cover(toSide, kEdge));
            // A thin light lip just inside the edge strip.
            colour =
                glm::mix(colour, line, 0.6f * cover(std::abs(toSide - kEdge - 0.006f), 0.004f));
            bitmap.Set(x, y, {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)});
        }
    }
    bitmap.MarkChanged();
    return bitmap;
}

}  // namespace platform
