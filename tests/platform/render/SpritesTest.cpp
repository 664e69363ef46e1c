/*
 * Checks the generated sprite bitmaps by reading their pixels. The shape cases run from a table
 * whose rows carry a maker and what to expect of its bitmap, and shared helpers judge the corners,
 * body and edges. The tests after the table compare pixels directly for what depends on distance,
 * seed or tiling: the fade of the soft particle, the repeatability of splats and the seams of
 * track tiles. They compare one channel at a time, alpha for shape and red for tile colour.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Sprites.h"
#include "support/SpriteChecks.h"

namespace platform {
namespace {

using testsupport::SpriteCase;

class SpriteShapeTest : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteShapeTest, CornersAreTransparentAndTheBodyIsOpaque) {
    testsupport::ExpectClearCornersAndOpaqueBody(GetParam());
}

TEST_P(SpriteShapeTest, EdgesAreAntiAliased) {
    testsupport::ExpectAntiAliasedEdges(GetParam());
}

const glm::vec2 kCentre = testsupport::kSpriteCentre;

// The two sizes after each maker repeat the ones passed inside it, so both have to change
// together.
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
        SpriteCase{
            "Circle", [] { return Sprites::Circle(64); }, 64, 64, {kCentre}, {{0.12f, 0.12f}}},
        SpriteCase{"SoftParticle", [] { return Sprites::SoftParticle(64); }, 64, 64, {}, {}},
        SpriteCase{
            "PaintSplat", [] { return Sprites::PaintSplat(128, 7); }, 128, 128, {kCentre}, {}}),
    testsupport::SpriteCaseName);

TEST(SpritesTest, SoftParticleFadesFromTheCentre) {
    const Bitmap particle = Sprites::SoftParticle(64);
    EXPECT_GT(particle.At(32, 32).a, 240);
    // The samples run along one column, 16 and then 28 pixels from the centre, so alpha has to
    // drop at both steps.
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
    // Each bitmap is asked for at 96 * 96 = 9216 pixels, so a new seed must change just over one
    // percent of them; an ignored seed would give 0.
    EXPECT_GT(differences, 100);
}

TEST(SpritesTest, TrackTileHasBothColoursAndRepeatsSeamlessly) {
    const glm::vec4 light(0.95f, 0.95f, 1.0f, 1.0f), dark(0.55f, 0.6f, 0.9f, 1.0f);
    for (auto pattern : {Sprites::TilePattern::Stripes, Sprites::TilePattern::Checker}) {
        const Bitmap tile = Sprites::TrackTile(64, pattern, light, dark, 2);
        int lightCount = 0, darkCount = 0;
        for (const Rgba8& p : tile.Pixels()) {
            EXPECT_EQ(p.a, 255);
            // Red tells the colours apart: light is about 0.95 * 255 = 242 and dark about 0.55 *
            // 255 = 140. Blended pixels from 150 to 235 count as neither.
            lightCount += p.r > 235;
            darkCount += p.r < 150;
        }
        // Each colour needs more than 1024 of the 4096 pixels, which leaves room for blended
        // edges.
        EXPECT_GT(lightCount, 64 * 64 / 4);
        EXPECT_GT(darkCount, 64 * 64 / 4);
        // Where the tile repeats, the step from the last row to the first is no bigger than the
        // steps inside the tile (the same for columns).
        int inside = 0;
        for (int i = 0; i + 1 < 64; ++i) {
            // Sampled along column 5 and row 5 alone; the largest step found there sets the limit
            // for the seams.
            inside = std::max(inside, std::abs(tile.At(5, i + 1).r - tile.At(5, i).r));
            inside = std::max(inside, std::abs(tile.At(i + 1, 5).r - tile.At(i, 5).r));
        }
        for (int i = 0; i < 64; ++i) {
            // The extra 1 leaves room for rounding to 8-bit values.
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
