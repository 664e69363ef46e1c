#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "support/UiTestScene.h"

namespace {

using platform::Vector2;
using platform::ui::RectSpec;
using platform::ui::RectTransform;
using platform::ui::UiRect;
namespace UiLayout = platform::ui::UiLayout;

// Allows a thousandth of a unit for float rounding and names the case in the failure.
void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct LayoutCase {
    const char* name;
    RectSpec def;
    UiRect inParent;  // parent is a 400 x 200 panel at the canvas's lower-left corner
};

// The third and fourth entries of each spec are position and size. In the first case the anchor is
// at (200, 100) and half the size is taken off, giving (150, 75). With the top-right pivot the
// left edge is 400 - 5 - 60 = 335. When the anchors are apart, the size is added to the span
// between them: 400 - 20 leaves 380 wide, centred with a margin of 10.
const LayoutCase kLayoutCases[] = {
    {"centre point anchor",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}},
     {150, 75, 100, 50}},
    {"lower-left pivot at centre",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {0, 0}},
     {210, 120, 100, 50}},
    {"top-right corner, top-right pivot",
     {{1, 1}, {1, 1}, {-5, -5}, {60, 40}, {1, 1}},
     {335, 155, 60, 40}},
    {"stretched with margins",
     {{0, 0}, {1, 1}, {0, 0}, {-20, -10}, {0.5f, 0.5f}},
     {10, 5, 380, 190}},
    {"horizontal band at the bottom",
     {{0, 0}, {1, 0}, {0, 15}, {0, 30}, {0.5f, 0.5f}},
     {0, 0, 400, 30}},
    {"stretch with offset pivot", {{0, 0}, {1, 1}, {7, 0}, {0, 0}, {0, 1}}, {7, 0, 400, 200}},
};

TEST(RectTransformTest, PlacesRectsByAnchorsPivotAndOffsets) {
    uitest::UiScene scene;
    auto& panel = UiLayout::CreateChild(*scene.canvas, "Panel",
                                        RectSpec{{0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0}});
    for (const auto& c : kLayoutCases) {
        auto& child = UiLayout::CreateChild(panel, c.name, c.def);
        auto* rect = child.GetComponent<RectTransform>();
        ExpectRect(rect->Rect(), c.inParent, c.name);
        // At scale 1 the screen rect is the parent-space rect (the panel sits at the origin).
        ExpectRect(rect->WorldRect(), c.inParent, c.name);
        EXPECT_TRUE(rect->Contains(c.inParent.Center())) << c.name;
        // One unit beyond the upper-right corner on both axes is already outside.
        EXPECT_FALSE(rect->Contains(c.inParent.Max() + Vector2(1, 1))) << c.name;
    }
}

// The factor is the geometric mean of the two ratios. For 1080 x 1080 they are 1 and 0.5625, whose
// product has the root 0.75; a plain average would give 0.78125.
struct ScreenCase {
    int width;
    int height;
    float scaleFactor;
};

// Reference 1080 x 1920, matched halfway between width and height.
const ScreenCase kScreens[] = {{540, 960, 0.5f}, {1080, 1080, 0.75f}, {2160, 1920, 1.41421f}};

TEST(RectTransformTest, CanvasScalesToTheScreen) {
    for (const auto& s : kScreens) {
        // Each size gets a new scene, so boxes from one round cannot affect the next.
        uitest::UiScene scene(s.width, s.height);
        auto* canvas = scene.canvas->GetComponent<platform::ui::Canvas>();
        EXPECT_NEAR(canvas->ScaleFactor(), s.scaleFactor, 1e-4f) << s.width << "x" << s.height;
        ExpectRect(scene.canvas->GetComponent<RectTransform>()->WorldRect(),
                   {0, 0, float(s.width), float(s.height)}, "canvas covers the screen");

        // A 200 x 100 box 100 units right of the centre, and a full-width bar along the top.
        auto& box = UiLayout::CreateAt(*scene.canvas, "Box", {0.5f, 0.5f}, {200, 100}, {100, 0});
        float k = s.scaleFactor;
        // The box's centre is 100 units right of the middle and its half width is also 100, so its
        // left edge falls on the middle at any scale.
        ExpectRect(box.GetComponent<RectTransform>()->WorldRect(),
                   {s.width * 0.5f, s.height * 0.5f - 50 * k, 200 * k, 100 * k}, "box");
        auto& bar = UiLayout::CreateChild(*scene.canvas, "Bar",
                                          RectSpec{{0, 1}, {1, 1}, {0, 0}, {0, 120}, {0.5f, 1}});
        // The pivot is at the bar's top, so it hangs down 120 units from the screen's upper edge.
        ExpectRect(bar.GetComponent<RectTransform>()->WorldRect(),
                   {0, s.height - 120 * k, float(s.width), 120 * k}, "bar");
    }
}

// The overlay's centre stays at (540, 960) and 400 units shrink to 200, so it starts at (440,
// 860). Its upper-right corner is then (640, 1060), and the child, now 50 wide, starts at (590,
// 1010).
TEST(RectTransformTest, LocalScaleShrinksAboutThePivotWithChildren) {
    uitest::UiScene scene;
    auto& overlay = UiLayout::CreateAt(*scene.canvas, "Overlay", {0.5f, 0.5f}, {400, 400});
    auto& corner = UiLayout::CreateChild(overlay, "Corner",
                                         RectSpec{{1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1}});
    overlay.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(overlay.GetComponent<RectTransform>()->WorldRect(), {440, 860, 200, 200}, "overlay");
    ExpectRect(corner.GetComponent<RectTransform>()->WorldRect(), {590, 1010, 50, 50}, "corner");
    // The layout size is the unscaled one.
    EXPECT_EQ(overlay.GetComponent<RectTransform>()->Size(), Vector2(400, 400));
}

// Half the reference size on both axes gives scale 0.5. Local points count from the box's centre
// here, so the screen offset (10, -5) doubles to (20, -10), and converting back must restore the
// starting point.
TEST(RectTransformTest, ScreenAndLocalPointsRoundTrip) {
    uitest::UiScene scene(540, 960);
    auto& box = UiLayout::CreateAt(*scene.canvas, "Box", {0.25f, 0.75f}, {200, 100});
    auto* rect = box.GetComponent<RectTransform>();
    Vector2 centre = rect->WorldRect().Center();
    Vector2 local = rect->ScreenToLocal(centre + Vector2(10, -5));
    EXPECT_NEAR(local.x, 20.0f, 1e-3f);  // 10 pixels are 20 units at scale 0.5
    EXPECT_NEAR(local.y, -10.0f, 1e-3f);
    Vector2 back = rect->LocalToScreen(local);
    EXPECT_NEAR(back.x, centre.x + 10, 1e-3f);
    EXPECT_NEAR(back.y, centre.y - 5, 1e-3f);
}

}  // namespace
