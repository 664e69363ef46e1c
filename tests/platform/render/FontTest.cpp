/*
 * Checks text measuring, line layout, glyph sheets and loading of fonts against a real bold font.
 * The layout tests share one font that is loaded once for the suite, and they are skipped when it
 * cannot be loaded. Most compare Layout with Measure or LineHeight instead of fixed pixel numbers,
 * so they hold for small changes in the glyph shapes. The load failures need no installed font and
 * run on their own, while the bake test holds fonts from FontBake against the shared one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/FontBake.h"

namespace platform {
namespace {

class FontTest : public ::testing::Test {
  protected:
    // The static pointer takes ownership from release() and TearDownTestSuite deletes it. A failed
    // load leaves it null, which SetUp turns into a skip before a test body can use it.
    static void SetUpTestSuite() { font_ = Font::Load(Font::BoldPath()).release(); }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    void SetUp() override {
        if (!font_) {
            GTEST_SKIP() << "DejaVu fonts are not installed";
        }
    }
    static Font* font_;
};
Font* FontTest::font_ = nullptr;

TEST_F(FontTest, MeasuresWidthThatGrowsWithTextAndSize) {
    const glm::vec2 hello = font_->Measure("Hello", 32);
    EXPECT_GT(hello.x, 40.0f);
    EXPECT_LT(hello.x, 200.0f);
    EXPECT_NEAR(hello.y, font_->LineHeight(32), 1e-3f);
    EXPECT_GT(font_->Measure("Hello world", 32).x, hello.x);
    // Twice the size gives twice the width, with one pixel of slack for rounding.
    EXPECT_NEAR(font_->Measure("Hello", 64).x, hello.x * 2.0f, 1.0f);
    EXPECT_EQ(font_->Measure("", 32).x, 0.0f);
}

TEST_F(FontTest, LineBreaksStackLinesAndTheWidestLineSetsTheWidth) {
    const TextLayout layout = font_->Layout("Level\nComplete!", {32.0f});
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_NEAR(layout.size.y, font_->LineHeight(32) * 2, 1e-3f);
    // The width equals that of the longer line alone, so neither the first line nor the line break
    // adds to it.
    EXPECT_NEAR(layout.size.x, font_->Measure("Complete!", 32).x, 1e-3f);
    // The second line's glyphs are below the first one's.
    EXPECT_GT(layout.glyphs.back().min.y, layout.glyphs.front().max.y - 1.0f);
}

TEST_F(FontTest, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextAlign align;
        float expectedLeft;  // fraction of the free space left of the text
    };
    const float width = font_->Measure("Go", 40).x;
    for (const Case& c : {Case{TextAlign::Left, 0.0f}, Case{TextAlign::Center, 0.5f},
                          Case{TextAlign::Right, 1.0f}}) {
        TextLayoutOptions options;
        options.size = 40;
        options.width = 400;
        options.align = c.align;
        const TextLayout layout = font_->Layout("Go", options);
        ASSERT_FALSE(layout.glyphs.empty());
        // The free space is 400 minus the text width, and the fraction says how much of it lies on
        // the left. The 6 pixels allow for the gap between the pen position and the first glyph's
        // ink.
        EXPECT_NEAR(layout.glyphs.front().min.x, (400 - width) * c.expectedLeft, 6.0f);
        EXPECT_EQ(layout.size.x, 400.0f);
    }
}

TEST_F(FontTest, WrapBreaksAtSpacesWithinTheWidth) {
    TextLayoutOptions options;
    options.size = 32;
    // Two pixels of slack keep rounding from pushing "to" onto a line of its own.
    options.width = font_->Measure("tap to", 32).x + 2.0f;
    options.wrap = true;
    const TextLayout layout = font_->Layout("tap to start the run", options);
    EXPECT_GE(layout.lineCount, 3);
    for (const GlyphQuad& g : layout.glyphs) {
        EXPECT_LE(g.max.x, options.width + 4.0f);
    }
    // A single word longer than the box stays on one line rather than vanishing.
    EXPECT_EQ(font_->Layout("Unbreakable", {32, TextAlign::Left, 10.0f, true}).lineCount, 1);
}

TEST_F(FontTest, GlyphUvsLieInTheAtlasAndTheAtlasHasInk) {
    const TextLayout layout = font_->Layout("Coins: 120 \xC3\xA9", {32});
    // Six for "Coins:", three for "120" and one for the accented letter, which takes two bytes but
    // is one character.
    EXPECT_EQ(layout.glyphs.size(), 10u);  // the space carries no quad
    for (const GlyphQuad& g : layout.glyphs) {
        EXPECT_LT(g.min.x, g.max.x);
        EXPECT_LT(g.min.y, g.max.y);
        EXPECT_GE(g.uvMin.x, 0.0f);
        EXPECT_LE(g.uvMax.x, 1.0f);
        EXPECT_GE(g.uvMin.y, 0.0f);
        EXPECT_LE(g.uvMax.y, 1.0f);
    }
    EXPECT_EQ(layout.glyphs.front().sheet, 0);
    EXPECT_EQ(layout.glyphs.back().sheet, 1) << "past ASCII";
    for (int sheet = 0; sheet < Font::kSheetCount; ++sheet) {
        int inked = 0;
        for (const Rgba8& p : font_->Sheet(sheet).Pixels()) {
            // The comparison adds 1 for a pixel more than half covered, else 0.
            inked += p.a > 128;
        }
        EXPECT_GT(inked, 1000) << sheet;
    }
}

TEST_F(FontTest, MalformedUtf8AndUnknownCharactersDoNotCrash) {
    // C3 is followed by a byte that cannot continue it, and E2 82 lacks its third byte; the last
    // four bytes are a valid character outside the font's usual range. The literals are split
    // because "b" is a hex digit and would be read as part of the \x82 escape.
    const std::string bad = std::string("a\xC3") + "\xFF\xE2\x82" + "b\xF0\x9F\x98\x80";
    const TextLayout layout = font_->Layout(bad, {32});
    EXPECT_GE(layout.glyphs.size(), 3u);  // a, b and replacement marks
}

TEST(FontLoadTest, MissingOrCorruptFontIsAnErrorNotACrash) {
    const std::string garbage = std::string(JR_TEST_BINARY_DIR) + "/not_a_font.ttf";
    // The temporary stream closes at the end of this statement, so the words are on disk before
    // Load reads them.
    std::ofstream(garbage) << "this is not a font file at all, just some words";
    for (const std::string& path : {std::string("/no/such/font.ttf"), garbage}) {
        // A new capture for each path makes the count of one error below apply to that path alone.
        Log::Capture capture;
        std::string error;
        EXPECT_EQ(Font::Load(path, &error), nullptr) << path;
        EXPECT_NE(error.find(path), std::string::npos);
        EXPECT_TRUE(capture.Contains(path));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
}

// Baked off the main thread, the fonts come out as a load on it would make them, once each.
TEST_F(FontTest, BakedFontsMatchALoadAndAreTakenOnce) {
    FontBake bake;
    EXPECT_EQ(bake.TakeBold(), nullptr) << "nothing before the bake starts";
    bake.Start();
    // Nothing waits between Start and the takes, so TakeBold itself must hold until the font is
    // ready.
    std::unique_ptr<Font> bold = bake.TakeBold();
    std::unique_ptr<Font> regular = bake.TakeRegular();
    ASSERT_TRUE(bold);
    ASSERT_TRUE(regular);
    for (int sheet = 0; sheet < Font::kSheetCount; ++sheet) {
        const auto& baked = bold->Sheet(sheet).Pixels();
        const auto& loaded = font_->Sheet(sheet).Pixels();
        // The sizes must agree before std::equal runs, since it reads as many loaded pixels as
        // there are baked ones.
        ASSERT_EQ(baked.size(), loaded.size());
        EXPECT_TRUE(std::equal(baked.begin(), baked.end(), loaded.begin(),
                               [](const Rgba8& a, const Rgba8& b) {
                                   return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                               }));
    }
    EXPECT_EQ(bold->Measure("Level 1", 32), font_->Measure("Level 1", 32));
    EXPECT_NE(regular->Measure("Level 1", 32), bold->Measure("Level 1", 32)) << "another face";
    // The first take moved the font out to the caller, so a second one finds nothing.
    EXPECT_EQ(bake.TakeBold(), nullptr);
    EXPECT_EQ(bake.TakeRegular(), nullptr);
}

}  // namespace
}  // namespace platform
