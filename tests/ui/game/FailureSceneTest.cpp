// The scene behind the result panels, on the real gameplay scene with its HUD and menus: the
// block that ended the run is found, stays in view beside the failure panel's box and keeps
// glowing for as long as the panel is up; a win at the closing wall leaves the camera where it
// follows the runner from.

#include <gtest/gtest.h>

#include "gameplay/GamePlayControler.h"
#include "gameplay/ImpactFeedback.h"
#include "gameplay/Obstacle.h"
#include "gameplay/PlayerControler.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "state/Constants.h"
#include "support/GameplayFixture.h"
#include "ui/MainMenuControler.h"

namespace {

class FailureScene : public ::testing::Test {
  protected:
    // Level 1, the run started and the runner put in front of the first breakable block.
    void RunIntoTheFirstBlock() {
        f.store.SetInt(game::Constants::s_strCurrentLevelDataString, 1);
        f.Load();
        f.Step();
        runner = f.engine.FindObjectOfType<game::PlayerControler>();
        ASSERT_NE(runner, nullptr);
        f.Tap(f.Centre(), 0);
        const float z = runner->GetTransform().Position().z;
        for (game::Obstacle* each : f.engine.FindObjectsOfType<game::Obstacle>()) {
            const float at = each->GetTransform().Position().z;
            if (!each->staticObstacle && at > z &&
                (!block || at < block->GetTransform().Position().z)) {
                block = each;
            }
        }
        ASSERT_NE(block, nullptr);
        ASSERT_NE(block->mr, nullptr);
        ownColour = block->mr->material()->color;
        platform::Vector3 at = block->GetTransform().Position();
        at.z -= 2.5f;
        at.y = runner->GetTransform().Position().y;
        runner->GetTransform().SetPosition(at);
        auto* play = f.engine.FindObjectOfType<game::GamePlayControler>();
        for (int frame = 0; frame < 120 && !play->gameControler->GameOver(); ++frame) {
            f.Step();
        }
        ASSERT_TRUE(play->gameControler->GameOver()) << "the runner never reached the block";
    }

    testsupport::GameplayFixture f;
    game::PlayerControler* runner = nullptr;
    game::Obstacle* block = nullptr;
    platform::Color ownColour{};
};

TEST_F(FailureScene, TheBlockThatEndedTheRunStaysInViewAndGlowsWhileThePanelIsUp) {
    RunIntoTheFirstBlock();
    auto* feedback = f.engine.FindObjectOfType<game::ImpactFeedback>();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->Culprit(), block);

    game::MainMenuControler* menu = f.engine.FindObjectOfType<game::MainMenuControler>();
    ASSERT_NE(menu, nullptr);
    for (int frame = 0; frame < 600 && !menu->gameOverPannel->ActiveInHierarchy(); ++frame) {
        f.Step();
    }
    ASSERT_TRUE(menu->gameOverPannel->ActiveInHierarchy());
    f.Step(120);  // well past the first blinks

    // Over a couple of seconds the block shows other colours than its own: it still glows.
    bool glowed = false;
    for (int frame = 0; frame < 150; ++frame) {
        f.Step();
        glowed = glowed || block->mr->material()->color != ownColour;
    }
    EXPECT_TRUE(glowed) << "the block went back to its own colour behind the panel";

    platform::Camera* camera = platform::Camera::Main(f.engine);
    ASSERT_NE(camera, nullptr);
    const platform::Vector3 onScreen = camera->WorldToScreenPoint(block->GetTransform().Position());
    auto* box = menu->gameOverPannel->GetTransform()
                    .Find("Box")
                    ->Object()
                    .GetComponent<platform::ui::RectTransform>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Contains(platform::Vector2(onScreen)))
        << "the panel's box hides the block at " << onScreen.x << ", " << onScreen.y;
}

TEST(WinAtTheWall, TheCameraStaysBehindAndAboveTheRunnerBehindTheLevelCompletePanel) {
    testsupport::GameplayFixture f;
    f.store.SetInt(game::Constants::s_strCurrentLevelDataString, 1);
    f.Load();
    f.Step();
    platform::Camera* camera = platform::Camera::Main(f.engine);
    ASSERT_NE(camera, nullptr);
    const platform::Vector3 followedFrom = camera->GetTransform().LocalPosition();
    // A tap and no steering: level 1 runs through the finish to the closing wall.
    f.Tap(f.Centre(), 0);
    game::MainMenuControler* menu = f.engine.FindObjectOfType<game::MainMenuControler>();
    ASSERT_NE(menu, nullptr);
    for (int frame = 0; frame < 60 * 60 && !menu->levelCompletePannel->ActiveInHierarchy();
         ++frame) {
        f.Step();
    }
    ASSERT_TRUE(menu->levelCompletePannel->ActiveInHierarchy());
    EXPECT_TRUE(f.engine.FindObjectOfType<game::PlayerControler>()->destroyed)
        << "the run ended on the wall";
    const platform::Vector3 now = camera->GetTransform().LocalPosition();
    EXPECT_NEAR(now.x, followedFrom.x, 1e-4f);
    EXPECT_NEAR(now.y, followedFrom.y, 1e-4f);
    EXPECT_NEAR(now.z, followedFrom.z, 1e-4f);
}

}  // namespace
