#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Sprites.h"

namespace platform {
namespace {

struct SpriteCase {
    const char* name;
    std::function<Bitmap()> make;
    int width;
    int height;
    // Points (as fractions of the size) that must be opaque.
    std::vector<glm::vec2> opaque;
    // Points that must be fully transparent (besides the four corners, always checked).
    std::vector<glm::vec2> clear;
};

void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteShapeTest : public ::testing::TestWithParam<SpriteCase> {};

Rgba8 Sample(const Bitmap& b, glm::vec2 at) {
    const int x = std::min(static_cast<int>(at.x * b.Width()), b.Width() - 1);
    const int y = std::min(static_cast<int>(at.y * b.Height()), b.Height() - 1);
    return b.At(x, y);
}

TEST_P(SpriteShapeTest, CornersAreTransparentAndTheBodyIsOpaque) {
    const SpriteCase& c = GetParam();
    const Bitmap bitmap = c.make();
    ASSERT_EQ(bitmap.Width(), c.width);
    ASSERT_EQ(bitmap.Height(), c.height);
    const int w = bitmap.Width() - 1, h = bitmap.Height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
        EXPECT_EQ(bitmap.At(x, y).a, 0) << "corner " << x << "," << y;
    }
    for (glm::vec2 p : c.opaque) {
        EXPECT_GE(Sample(bitmap, p).a, 250) << "at " << p.x << "," << p.y;
    }
    for (glm::vec2 p : c.clear) {
        EXPECT_EQ(Sample(bitmap, p).a, 0) << "at " << p.x << "," << p.y;
    }
}

TEST_P(SpriteShapeTest, EdgesAreAntiAliased) {
    const Bitmap bitmap = GetParam().make();
    int partial = 0;
    for (const Rgba8& p : bitmap.Pixels()) {
        partial += p.a > 10 && p.a < 245;
    }
    EXPECT_GT(partial, 8);
}

const glm::vec2 kCentre(0.5f, 0.5f);

INSTANTIATE_TEST_SUITE_P(
    Sprites, SpriteShapeTest,
    ::testing::Values(
        SpriteCase{"RoundedPanel",
                   [] { return Sprites::RoundedPanel(128, 64, 20); },
                   128,
                   64,
                   {kCentre, {0.1f, 0.5f}},
                   {}},
        SpriteCase{"BorderedPanel",
                   [] {
                       return Sprites::RoundedPanel(128, 128, 24, glm::vec4(1, 1, 1, 0.5f), 6,
                                                    glm::vec4(1));
                   },
                   128,
                   128,
                   {{0.5f, 0.02f}},
                   {}},
        SpriteCase{"PillButton",
                   [] {
                       return Sprites::PillButton(256, 96, {0.2f, 0.8f, 0.3f, 1});
                   },
                   256,
                   96,
                   {kCentre},
                   {{0.01f, 0.1f}}},
        SpriteCase{"Coin",
                   [] { return Sprites::Coin(64); },
                   64,
                   64,
                   {kCentre, {0.5f, 0.05f}},
                   {{0.1f, 0.1f}}},
        SpriteCase{"FilledMarker",
                   [] {
                       return Sprites::ProgressMarker(48, true, {1, 0.5f, 0, 1});
                   },
                   48,
                   48,
                   {kCentre},
                   {}},
        SpriteCase{"EmptyMarker",
                   [] {
                       return Sprites::ProgressMarker(48, false, {1, 0.5f, 0, 1});
                   },
                   48,
                   48,
                   {{0.5f, 0.1f}},
                   {kCentre}},
        SpriteCase{"Gear", [] { return Sprites::Gear(128); }, 128, 128, {{0.5f, 0.25f}}, {kCentre}},
        SpriteCase{"ShoppingCart",
                   [] { return Sprites::ShoppingCart(128); },
                   128,
                   128,
                   {{0.55f, 0.45f}},
                   {}},
        SpriteCase{
            "Circle", [] { return Sprites::Circle(64); }, 64, 64, {kCentre}, {{0.12f, 0.12f}}},
        SpriteCase{
            "Tick", [] { return Sprites::Tick(64); }, 64, 64, {{0.40f, 0.72f}}, {{0.2f, 0.2f}}},
        SpriteCase{
            "SoundOn", [] { return Sprites::SoundIcon(128, true); }, 128, 128, {{0.4f, 0.5f}}, {}},
        SpriteCase{"SoundOff",
                   [] { return Sprites::SoundIcon(128, false); },
                   128,
                   128,
                   {{0.4f, 0.5f}, {0.8f, 0.8f}},
                   {}},
        SpriteCase{"VibrationOn",
                   [] { return Sprites::VibrationIcon(128, true); },
                   128,
                   128,
                   {{0.5f, 0.21f}},
                   {kCentre}},
        SpriteCase{"VibrationOff",
                   [] { return Sprites::VibrationIcon(128, false); },
                   128,
                   128,
                   {kCentre},
                   {}},
        SpriteCase{"SoftParticle", [] { return Sprites::SoftParticle(64); }, 64, 64, {}, {}},
        SpriteCase{
            "PaintSplat", [] { return Sprites::PaintSplat(128, 7); }, 128, 128, {kCentre}, {}}),
    [](const ::testing::TestParamInfo<SpriteCase>& info) { return std::string(info.param.name); });

TEST(SpritesTest, SoftParticleFadesFromTheCentre) {
    const Bitmap particle = Sprites::SoftParticle(64);
    EXPECT_GT(particle.At(32, 32).a, 240);
    EXPECT_GT(particle.At(32, 32).a, particle.At(32, 16).a);
    EXPECT_GT(particle.At(32, 16).a, particle.At(32, 4).a);
}

TEST(SpritesTest, SplatsAreDeterministicPerSeedAndDifferAcrossSeeds) {
    const Bitmap a = Sprites::PaintSplat(96, 3);
    const Bitmap b = Sprites::PaintSplat(96, 3);
    const Bitmap c = Sprites::PaintSplat(96, 4);
    int differences = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        EXPECT_EQ(a.Pixels()[i].a, b.Pixels()[i].a);
        differences += a.Pixels()[i].a != c.Pixels()[i].a;
    }
    EXPECT_GT(differences, 100);
}

TEST(SpritesTest, CoinIsGold) {
    const Rgba8 p = Sprites::Coin(64).At(20, 40);
    EXPECT_GT(p.r, 200);
    EXPECT_GT(p.g, 120);
    EXPECT_LT(p.b, 120);
}

TEST(SpritesTest, TrackTileHasBothColoursAndRepeatsSeamlessly) {
    const glm::vec4 light(0.95f, 0.95f, 1.0f, 1.0f), dark(0.55f, 0.6f, 0.9f, 1.0f);
    for (auto pattern : {Sprites::TilePattern::Stripes, Sprites::TilePattern::Checker}) {
        const Bitmap tile = Sprites::TrackTile(64, pattern, light, dark, 2);
        int lightCount = 0, darkCount = 0;
        for (const Rgba8& p : tile.Pixels()) {
            EXPECT_EQ(p.a, 255);
            lightCount += p.r > 235;
            darkCount += p.r < 150;
        }
        EXPECT_GT(lightCount, 64 * 64 / 4);
        EXPECT_GT(darkCount, 64 * 64 / 4);
        // Where the tile repeats, the step from the last row to the first is no bigger than the
        // steps inside the tile (the same for columns).
        int inside = 0;
        for (int i = 0; i + 1 < 64; ++i) {
            inside = std::max(inside, std::abs(tile.At(5, i + 1).r - tile.At(5, i).r));
            inside = std::max(inside, std::abs(tile.At(i + 1, 5).r - tile.At(i, 5).r));
        }
        for (int i = 0; i < 64; ++i) {
            EXPECT_LE(std::abs(tile.At(i, 0).r - tile.At(i, 63).r), inside + 1) << "column " << i;
            EXPECT_LE(std::abs(tile.At(0, i).r - tile.At(63, i).r), inside + 1) << "row " << i;
        }
    }
    const Bitmap stripes = Sprites::TrackTile(64, Sprites::TilePattern::Stripes, light, dark, 2);
    for (int y = 0; y < 64; ++y) {
        EXPECT_EQ(stripes.At(0, y).r, stripes.At(63, y).r);  // stripes run across the track
    }
}

}  // namespace
}  // namespace platform
