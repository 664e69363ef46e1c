#include <gtest/gtest.h>

#include "platform/render/Bitmap.h"

#include <cmath>
#include <limits>

#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "support/UiTestScene.h"

namespace {

using platform::Vector2;
using platform::ui::Joystick;
using platform::ui::RectTransform;
namespace UiLayout = platform::ui::UiLayout;

class JoystickTest : public ::testing::Test {
  protected:
    // Builds the nesting the stick needs: a full-screen touch area, a background of 200 units in
    // it and a handle in that. The area's image is clear but still receives touches, so a press
    // may land anywhere.
    JoystickTest() {
        auto& area = UiLayout::CreateStretched(*scene.canvas, "StickArea");
        UiLayout::AddImage(area, platform::colors::clear);
        auto& background = UiLayout::CreateAt(area, "Background", {0.5f, 0.5f}, {200, 200});
        UiLayout::AddImage(background);
        auto& handle = UiLayout::CreateAt(background, "Handle", {0.5f, 0.5f}, {80, 80});
        UiLayout::AddImage(handle);
        stick = area.AddComponent<Joystick>();
        stick->SetGraphics(background.GetComponent<RectTransform>(),
                           handle.GetComponent<RectTransform>());
        // The local references hide the members of the same name, hence the this-> here.
        this->background = &background;
        this->handle = handle.GetComponent<RectTransform>();
    }
    uitest::UiScene scene;
    Joystick* stick = nullptr;
    platform::SceneObject* background = nullptr;
    RectTransform* handle = nullptr;
};

// One touch from start to end: the stick is hidden, moves its centre to the press, follows the
// finger and resets on release.
TEST_F(JoystickTest, AppearsUnderTheFingerAndReportsTheClampedDirection) {
    scene.Frame();
    EXPECT_FALSE(background->ActiveSelf()) << "hidden until touched";
    const Vector2 press{300, 700};
    scene.Down(press);
    EXPECT_TRUE(background->ActiveSelf());
    Vector2 centre = background->GetComponent<RectTransform>()->WorldRect().Center();
    EXPECT_NEAR(centre.x, press.x, 1e-3f);
    EXPECT_NEAR(centre.y, press.y, 1e-3f);
    // The press becomes the new centre, so it gives no direction until the finger moves.
    EXPECT_EQ(stick->Horizontal(), 0.0f);

    // Radius 100 pixels at canvas scale 1.
    const struct {
        Vector2 offset;
        float horizontal;
        float vertical;
    } moves[] = {
        {{50, 0}, 0.5f, 0.0f},  {{-100, 0}, -1.0f, 0.0f},           {{-400, 0}, -1.0f, 0.0f},
        {{0, 300}, 0.0f, 1.0f}, {{300, -300}, 0.70711f, -0.70711f},
    };
    // An offset is divided by the radius of 100 and held to length 1. So (50, 0) gives 0.5 and
    // (-400, 0) gives -1, while (300, -300) keeps its diagonal and gives 0.70711 on each axis.
    for (const auto& m : moves) {
        scene.Move(press + m.offset);
        EXPECT_NEAR(stick->Horizontal(), m.horizontal, 1e-4f) << m.offset.x << "," << m.offset.y;
        EXPECT_NEAR(stick->Vertical(), m.vertical, 1e-4f) << m.offset.x << "," << m.offset.y;
        EXPECT_LE(glm::length(handle->anchoredPosition), 100.0f + 1e-3f);
    }
    EXPECT_EQ(scene.events->CurrentSelectedGameObject(), nullptr);

    scene.Up(press + Vector2(300, -300));
    EXPECT_EQ(stick->Horizontal(), 0.0f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
    EXPECT_EQ(handle->anchoredPosition, Vector2(0, 0));
    EXPECT_FALSE(background->ActiveSelf());
}

// 10 pixels are 0.1 of the radius, below the dead zone of 0.2, and read as 0. 30 pixels are 0.3,
// which snapping turns into a full 1 or -1.
TEST_F(JoystickTest, SnapAndDeadZone) {
    stick->snapX = true;
    stick->deadZone = 0.2f;
    scene.Down({500, 500});
    scene.Move({510, 500});
    EXPECT_EQ(stick->Horizontal(), 0.0f) << "inside the dead zone";
    scene.Move({530, 500});
    EXPECT_EQ(stick->Horizontal(), 1.0f);
    scene.Move({470, 500});
    EXPECT_EQ(stick->Horizontal(), -1.0f);
}

// Values outside 0 to 1 are pulled to the nearer end. NaN needs its own care, because its
// comparisons are false and a simple clamp can let it through.
TEST(ImageTest, FillAmountStaysInRange) {
    uitest::UiScene scene;
    auto& bar = UiLayout::CreateChild(
        *scene.canvas, "Bar", platform::ui::RectSpec{{0, 0}, {0, 0}, {0, 0}, {200, 20}, {0, 0}});
    auto& image = UiLayout::AddImage(bar);
    image.type = platform::ui::ImageType::Filled;
    const struct {
        float set;
        float read;
    } cases[] = {{0.25f, 0.25f},
                 {-0.5f, 0.0f},
                 {1.5f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_EQ(image.FillAmount(), c.read) << c.set;
    }
    // A quarter of 200 units is 50. Filled from the right, the visible part starts at 200 - 50 =
    // 150.
    image.SetFillAmount(0.25f);
    EXPECT_EQ(image.VisibleRect().width, 50.0f);
    image.fillOrigin = platform::ui::kFillOriginRight;
    EXPECT_EQ(image.VisibleRect().x, 150.0f);
}

TEST(ImageTest, NativeSizeComesFromTheSprite) {
    uitest::UiScene scene;
    auto& icon = UiLayout::CreateAt(*scene.canvas, "Icon", {0.5f, 0.5f}, {10, 10});
    auto& image = UiLayout::AddImage(icon);
    image.SetNativeSize();
    EXPECT_EQ(icon.GetComponent<RectTransform>()->Size(), Vector2(10, 10))
        << "no sprite: unchanged";
    // A bitmap of 64 by 32 pixels must give a size of 64 by 32 units, replacing the 10 by 10 set
    // at creation.
    image.SetSprite(std::make_shared<const platform::Bitmap>(64, 32));
    image.SetNativeSize();
    EXPECT_EQ(icon.GetComponent<RectTransform>()->Size(), Vector2(64, 32));
}

}  // namespace
