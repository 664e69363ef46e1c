// The game's icons: clear corners, opaque where they are drawn, soft edges; the coin is gold.
#include <gtest/gtest.h>

#include "scenes/GameIcons.h"
#include "support/SpriteChecks.h"

namespace scenes {
namespace {

using testsupport::SpriteCase;
// Points are fractions of the sprite's width and height, so one pair serves icons of 64 and 128
// pixels.
const glm::vec2 kCentre = testsupport::kSpriteCentre;

// Each SpriteCase below runs through both TEST_P bodies, so a new icon needs just one more entry.
class GameIconTest : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(GameIconTest, CornersAreTransparentAndTheBodyIsOpaque) {
    testsupport::ExpectClearCornersAndOpaqueBody(GetParam());
}

TEST_P(GameIconTest, EdgesAreAntiAliased) {
    testsupport::ExpectAntiAliasedEdges(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Icons, GameIconTest,
    ::testing::Values(
        SpriteCase{"Coin",
                   [] { return icons::Coin(64); },
                   64,
                   64,
                   {kCentre, {0.5f, 0.05f}},
                   {{0.1f, 0.1f}}},
        SpriteCase{"Gear", [] { return icons::Gear(128); }, 128, 128, {{0.5f, 0.25f}}, {kCentre}},
        SpriteCase{"ShoppingCart",
                   [] { return icons::ShoppingCart(128); },
                   128,
                   128,
                   {{0.55f, 0.45f}},
                   {}},
        SpriteCase{
            "Tick", [] { return icons::Tick(64); }, 64, 64, {{0.40f, 0.72f}}, {{0.2f, 0.2f}}},
        SpriteCase{
            "SoundOn", [] { return icons::SoundIcon(128, true); }, 128, 128, {{0.4f, 0.5f}}, {}},
        SpriteCase{"SoundOff",
                   [] { return icons::SoundIcon(128, false); },
                   128,
                   128,
                   {{0.4f, 0.5f}, {0.8f, 0.8f}},
                   {}},
        SpriteCase{"VibrationOn",
                   [] { return icons::VibrationIcon(128, true); },
                   128,
                   128,
                   {{0.5f, 0.21f}},
                   {kCentre}},
        SpriteCase{"VibrationOff",
                   [] { return icons::VibrationIcon(128, false); },
                   128,
                   128,
                   {kCentre},
                   {}}),
    testsupport::SpriteCaseName);

TEST(GameIcons, CoinIsGold) {
    // Pixel (20, 40) is about 14 pixels from the middle of the 64-pixel coin, well inside it. The
    // bounds leave room for shading while still demanding strong red and weak blue.
    const platform::Rgba8 p = icons::Coin(64).At(20, 40);
    EXPECT_GT(p.r, 200);
    EXPECT_GT(p.g, 120);
    EXPECT_LT(p.b, 120);
}

}  // namespace
}  // namespace scenes
