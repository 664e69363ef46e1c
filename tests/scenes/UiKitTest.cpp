// Panels and pills are drawn small and stretched by nine-slice; what cannot be sliced is drawn
// whole at its full size.

#include "scenes/UiKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/render/Bitmap.h"
#include "platform/ui/Image.h"
#include "support/GameplayFixture.h"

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

// Nothing is drawn on the way to the first frame: a picture is painted when it is first shown
// (never, here, without a renderer), and then at the size it was declared with.
TEST(UiSprites, PaintedOnlyWhenShownAndAtTheirDeclaredSize) {
    testsupport::GameplayFixture game;
    game.Load();
    game.Step(2);
    std::set<const platform::Bitmap*> sprites;
    for (const platform::Scene* scene :
         {&game.engine.Scenes().ActiveScene(), &game.engine.Scenes().PersistentScene()}) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            for (const auto* image :
                 scene->GetRoot(i).GetComponentsInChildren<platform::ui::Image>(true)) {
                if (image->Sprite()) {
                    sprites.insert(image->Sprite().get());
                }
            }
        }
    }
    ASSERT_GT(sprites.size(), 20u) << "the HUD and the menus show pictures";
    for (const platform::Bitmap* sprite : sprites) {
        EXPECT_FALSE(sprite->Painted()) << sprite->Width() << "x" << sprite->Height();
    }
    for (const platform::Bitmap* sprite : sprites) {
        const auto& pixels = sprite->Pixels();
        ASSERT_EQ(pixels.size(), static_cast<size_t>(sprite->Width() * sprite->Height()));
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(),
                                [](const platform::Rgba8& p) { return p.a > 0; }))
            << "a " << sprite->Width() << "x" << sprite->Height() << " picture came out blank";
    }
}

}  // namespace
}  // namespace scenes
