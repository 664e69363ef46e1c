// Panels and pills are drawn small and stretched by nine-slice; what cannot be sliced is drawn
// whole at its full size.

#include "scenes/UiKit.h"

#include <gtest/gtest.h>

#include "platform/render/Bitmap.h"

namespace scenes {
namespace {

struct SliceCase {
    const char* name;
    bool pill;
    int width;
    int height;
    float radius;
    float slice;       // expected
    int spriteWidth;   // expected
    int spriteHeight;  // expected
};

void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.name;
}

class SlicedSprites : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SlicedSprites, DrawnSmallWhereTheyCanBeSliced) {
    const SliceCase& c = GetParam();
    const kit::SlicedSprite made = c.pill ? kit::PillSprite(c.width, c.height, theme::kBlue)
                                          : kit::PanelSprite(c.width, c.height, c.radius);
    ASSERT_TRUE(made.sprite);
    EXPECT_FLOAT_EQ(made.slice, c.slice);
    EXPECT_EQ(made.sprite->Width(), c.spriteWidth);
    EXPECT_EQ(made.sprite->Height(), c.spriteHeight);
    EXPECT_EQ(made.size, platform::Vector2(c.width, c.height)) << "shown at the asked size";
}

INSTANTIATE_TEST_SUITE_P(
    Kit, SlicedSprites,
    ::testing::Values(SliceCase{"ResultPanel", false, 860, 900, 60, 61, 124, 124},
                      SliceCase{"SmallPanel", false, 100, 100, 60, 0, 100, 100},
                      SliceCase{"WidePill", true, 520, 150, 0, 75, 152, 150},
                      SliceCase{"NarrowPill", true, 110, 150, 0, 0, 110, 150}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenes
