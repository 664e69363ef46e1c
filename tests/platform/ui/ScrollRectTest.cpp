#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/UiTestScene.h"

namespace {

using platform::Vector2;
using platform::ui::MovementType;
using platform::ui::RectSpec;
using platform::ui::RectTransform;
using platform::ui::ScrollRect;
namespace UiLayout = platform::ui::UiLayout;

// A 400 x 400 viewport in the middle of the screen; its content is a 1200-unit row starting at
// the viewport's left edge, so it can travel 800 units to the left.
class ScrollRectTest : public ::testing::Test {
  protected:
    ScrollRectTest() {
        auto& view = UiLayout::CreateAt(*scene.canvas, "View", {0.5f, 0.5f}, {400, 400});
        UiLayout::AddImage(view);
        auto& contentObject = UiLayout::CreateChild(
            view, "Content", RectSpec{{0, 0.5f}, {0, 0.5f}, {0, 0}, {1200, 400}, {0, 0.5f}});
        content = contentObject.GetComponent<RectTransform>();
        scroll = view.AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->vertical = false;
    }

    // Drags horizontally by `step` pixels a frame for `frames` frames, then lets go.
    void Fling(float step, int frames) {
        Vector2 p{640, 960};
        scene.Down(p);
        for (int i = 0; i < frames; ++i) {
            p.x += step;
            scene.Move(p);
        }
        xBeforeRelease = X();
        scene.Up(p);
    }
    float X() const { return content->anchoredPosition.x; }

    uitest::UiScene scene;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    float xBeforeRelease = 0.0f;
};

TEST_F(ScrollRectTest, ContentFollowsTheDragThenGlidesWithDecayingSpeed) {
    Fling(-12, 8);
    // The drag begins at the 10 px threshold, so the content trails the finger by that first step.
    EXPECT_NEAR(xBeforeRelease, -12.0f * 7, 1e-3f);
    EXPECT_LT(X(), xBeforeRelease) << "the glide starts in the frame of the release";
    EXPECT_EQ(content->anchoredPosition.y, 0.0f) << "vertical scrolling is off";
    float speed = -scroll->Velocity().x;
    EXPECT_GT(speed, 100.0f);
    float previousX = X();
    for (int i = 0; i < 30; ++i) {
        scene.Frame();
        float nowSpeed = -scroll->Velocity().x;
        EXPECT_LE(X(), previousX) << "keeps going the same way";
        EXPECT_LT(nowSpeed, speed + 1e-3f) << "the speed only decays";
        speed = nowSpeed;
        previousX = X();
    }
    for (int i = 0; i < 600 && scroll->Velocity() != Vector2(0, 0); ++i) {
        scene.Frame();
    }
    EXPECT_EQ(scroll->Velocity(), Vector2(0, 0)) << "comes to rest";
    EXPECT_GT(X(), -800.0f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdge) {
    scroll->movementType = MovementType::Clamped;
    Fling(-60, 10);
    for (int i = 0; i < 300; ++i) {
        EXPECT_GE(X(), -800.0f - 1e-3f);
        scene.Frame();
    }
    EXPECT_NEAR(X(), -800.0f, 1e-3f);
    EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
    EXPECT_NEAR(scroll->NormalizedPosition().x, 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackPastAnEdge) {
    Fling(30, 8);  // pulled right, away from the first page
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), 30.0f * 7) << "pulling past the edge gives way less than the finger";
    for (int i = 0; i < 120; ++i) {
        scene.Frame();
    }
    EXPECT_NEAR(X(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, VelocityAndNormalizedPositionCanBeSet) {
    scroll->SetNormalizedPosition({0.5f, 0});
    EXPECT_NEAR(X(), -400.0f, 1e-3f);
    scroll->SetVelocity({-300, 0});
    scene.Frame();
    EXPECT_LT(X(), -400.0f);
    scroll->SetVelocity({0, 0});
    float x = X();
    scene.Frame();
    EXPECT_EQ(X(), x) << "a zeroed velocity leaves the content where it is";
}

}  // namespace
