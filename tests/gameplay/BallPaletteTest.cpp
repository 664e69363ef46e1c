// Balls take their colour from the scene's ball style, and the plain kind colours without one;
// the blocks and enemy groups of a kind wear the same colour as its balls.
#include <gtest/gtest.h>

#include "gameplay/Ball.h"
#include "gameplay/BallPalette.h"
#include "gameplay/Obstacle.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "scenes/ShopItems.h"
#include "state/Constants.h"
#include "state/Objects.h"
#include "support/GameplayFixture.h"
#include "support/ShippedCatalogue.h"

namespace game {
namespace {

// Returns the colour a ball ends up with after one frame. The material starts white, which none of
// the tests expects, so a ball that was never coloured fails the comparison.
platform::Color FirstFrameColour(platform::Engine& engine, int ballType) {
    platform::SceneObject& o = engine.CreateObject("Ball");
    auto* renderer = o.AddComponent<platform::MeshRenderer>(platform::MeshKind::Sphere);
    renderer->SetSharedMaterial(
        std::make_shared<platform::Material>("Ball", platform::colors::white));
    auto* ball = o.AddComponent<Ball>();
    ball->ballType = ballType;
    ball->mr = renderer;
    // The type and renderer have to be set before this step, because the ball takes its colour
    // during it.
    engine.Step(1.0 / 60);
    return renderer->material()->color;
}

TEST(BallPalette, PlainKindColoursWithoutAStyle) {
    platform::Engine engine;
    EXPECT_EQ(FirstFrameColour(engine, 0), platform::colors::red);
    EXPECT_EQ(FirstFrameColour(engine, 1), platform::colors::green);
    // Type 7 stands for the types other than 0 and 1, which share blue.
    EXPECT_EQ(FirstFrameColour(engine, 7), platform::colors::blue);
}

TEST(BallPalette, TheChosenStyleRecoloursEveryKind) {
    platform::Engine engine;
    // The palette exists before the first ball is made, so it is there to be found when a ball
    // picks its colour.
    auto* palette = engine.CreateObject("Style").AddComponent<BallPalette>();
    palette->kinds[0] = {1, 0.5f, 0.5f, 1};
    palette->kinds[1] = {0.5f, 1, 0.5f, 1};
    palette->kinds[2] = {0.5f, 0.5f, 1, 1};
    EXPECT_EQ(FirstFrameColour(engine, 0), palette->kinds[0]);
    EXPECT_EQ(FirstFrameColour(engine, 1), palette->kinds[1]);
    // Type 3 shows the third entry, just as type 7 shows blue, the third plain colour, when there
    // is no palette.
    EXPECT_EQ(FirstFrameColour(engine, 3), palette->kinds[2]);
}

// Level 3 has blocks of the blue kind and of every kind, a stone and a blue enemy group.
TEST(BallPalette, BlocksAndEnemiesOfAKindWearTheColourOfItsBallsInTheChosenStyle) {
    // Two styles are tried, so colours fixed for one of them could not pass for both.
    for (int styleIndex = 0; styleIndex < 2; ++styleIndex) {
        const scenes::BallStyle& style =
            testsupport::ShippedCatalogue().balls[static_cast<size_t>(styleIndex)];
        SCOPED_TRACE(style.name);
        testsupport::GameplayFixture f;
        // The level and the chosen style go into the store before Load, since the scene is built
        // from what is stored at that point.
        f.store.SetInt(Constants::s_strCurrentLevelDataString, 3);
        Objects balls("BallObject");
        balls.SetUnlockObject(styleIndex);
        balls.SetObjectIndex(styleIndex);
        f.Load();
        f.Step(2);

        int kinded = 0;
        int enemies = 0;
        for (Obstacle* obstacle : f.engine.FindObjectsOfType<Obstacle>()) {
            const int kind = obstacle->obstacleColorType;
            // Static obstacles and kinds outside 0 to 2 have no single ball colour to match, so
            // they are passed over.
            if (obstacle->staticObstacle || kind < 0 || kind > 2) {
                continue;
            }
            ++kinded;
            ASSERT_TRUE(obstacle->mr);
            EXPECT_EQ(obstacle->mr->sharedMaterial()->color, style.KindColor(kind))
                << obstacle->Owner().Name() << " of kind " << kind;
            for (auto* enemy :
                 obstacle->Owner().GetComponentsInChildren<platform::SkinnedMeshRenderer>()) {
                ++enemies;
                EXPECT_EQ(enemy->sharedMaterial()->color, style.KindColor(kind));
            }
        }
        // Guards against an empty pass: if the loop had skipped everything, none of the colour
        // checks above would have run.
        EXPECT_GE(kinded, 2) << "a block and an enemy group";
        EXPECT_GT(enemies, 0);
    }
}

}  // namespace
}  // namespace game
