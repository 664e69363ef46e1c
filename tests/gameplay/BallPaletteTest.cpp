// Balls take their colour from the scene's ball style, and the plain kind colours without one.
#include <gtest/gtest.h>

#include "gameplay/Ball.h"
#include "gameplay/BallPalette.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

platform::Color FirstFrameColour(platform::Engine& engine, int ballType) {
    platform::SceneObject& o = engine.CreateObject("Ball");
    auto* renderer = o.AddComponent<platform::MeshRenderer>(platform::MeshKind::Sphere);
    renderer->SetSharedMaterial(
        std::make_shared<platform::Material>("Ball", platform::colors::white));
    auto* ball = o.AddComponent<Ball>();
    ball->ballType = ballType;
    ball->mr = renderer;
    engine.Step(1.0 / 60);
    return renderer->material()->color;
}

TEST(BallPalette, PlainKindColoursWithoutAStyle) {
    platform::Engine engine;
    EXPECT_EQ(FirstFrameColour(engine, 0), platform::colors::red);
    EXPECT_EQ(FirstFrameColour(engine, 1), platform::colors::green);
    EXPECT_EQ(FirstFrameColour(engine, 7), platform::colors::blue);
}

TEST(BallPalette, TheChosenStyleRecoloursEveryKind) {
    platform::Engine engine;
    auto* palette = engine.CreateObject("Style").AddComponent<BallPalette>();
    palette->kinds[0] = {1, 0.5f, 0.5f, 1};
    palette->kinds[1] = {0.5f, 1, 0.5f, 1};
    palette->kinds[2] = {0.5f, 0.5f, 1, 1};
    EXPECT_EQ(FirstFrameColour(engine, 0), palette->kinds[0]);
    EXPECT_EQ(FirstFrameColour(engine, 1), palette->kinds[1]);
    EXPECT_EQ(FirstFrameColour(engine, 3), palette->kinds[2]);
}

}  // namespace
}  // namespace game
