// Rules that read sharper alone: stage choice, ring layout, camera view, stage files, the
// animation wrapper.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/CameraControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/LevelDesigner.h"
#include "gameplay/Player.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "scenes/GameplayTemplates.h"
#include "scenes/StageFile.h"
#include "scenes/StageTemplates.h"
#include "support/GameplayFixture.h"

namespace {

TEST(LevelToStage, FixedStagesMultiplesOfFiveAndRandomThreeOrFour) {
    platform::Random random(3);
    const int fixed[][2] = {{0, 1}, {1, 1},  {2, 2},  {3, 3}, {4, 4},
                            {5, 5}, {10, 5}, {15, 5}, {20, 5}};
    for (const auto& c : fixed) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(game::LevelDesigner::StageForLevel(c[0], random), c[1]) << "level " << c[0];
        }
    }
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(game::LevelDesigner::StageForLevel(12, random));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

class Ring : public ::testing::Test {
  protected:
    Ring() {
        platform::SceneObject& object = f.engine.CreateObject("Ring");
        ring = object.AddComponent<game::JuggleObjects>();
        ring->ballObject = scenes::RingBallTemplate();
        ring->shootBall = scenes::ShotBallTemplate();
        f.Step();
    }
    int Balls() const { return ring->GetTransform().ChildCount(); }
    testsupport::GameplayFixture f;
    game::JuggleObjects* ring = nullptr;
};

TEST_F(Ring, EmptyOneAndTwoBallSpreadsAndTheTargetRadiusRule) {
    EXPECT_EQ(ring->GetCenterPosition(), platform::Vector3(0, 0, 0));
    ring->Shoot(0, 1);
    EXPECT_TRUE(f.engine.FindObjectsOfType<game::Ball>().empty()) << "an empty ring fires nothing";
    ring->AddObjects(platform::colors::red, 1);
    EXPECT_EQ(ring->GetCenterPosition(), platform::Vector3(4, 4, 4));
    EXPECT_EQ(ring->ballAngle[0], 0.0f);
    ring->AddObjects(platform::colors::red, 1);
    EXPECT_FLOAT_EQ(ring->ballAngle[1], 3.1415927f);

    const struct {
        int balls;
        float rad;
    } radii[] = {{3, 2.0f}, {10, 2.0f}, {11, 2.2f}, {20, 4.0f}, {500, 100.0f}};
    for (const auto& c : radii) {
        ring->AddObjects(platform::colors::green, c.balls - Balls());
        EXPECT_NEAR(ring->rad, c.rad, 1e-4f) << c.balls << " balls";
    }
}

TEST_F(Ring, AShotLeavesASmallerEvenlySpacedRingNextFrame) {
    ring->AddObjects(platform::colors::blue, 4);
    f.Step(5);
    ring->Shoot(2, 1);
    ASSERT_EQ(f.engine.FindObjectsOfType<game::Ball>().size(), 1u);
    EXPECT_TRUE(f.engine.FindObjectsOfType<game::Ball>()[0]->shoot);
    // Shot outside a frame: the ring ball goes at the end of the next frame, and the frame
    // after that lays the ring out anew.
    f.Step(2);
    ASSERT_EQ(Balls(), 3);
    ASSERT_EQ(ring->ballAngle.size(), 3u);
    EXPECT_NEAR(ring->ballAngle[1], 2 * 3.1415927f / 3, 1e-5f);
    EXPECT_NEAR(ring->ballAngle[2], 4 * 3.1415927f / 3, 1e-5f);
}

TEST_F(Ring, ADropReleasesEveryBallAndTheNextAddTrimsTheLists) {
    ring->AddObjects(platform::colors::red, 5);
    f.Step(3);
    ring->DestroyAllBalls();
    EXPECT_EQ(Balls(), 0);
    ring->AddObjects(platform::colors::red, 1);
    EXPECT_EQ(ring->ballAngle.size(), 1u);
    EXPECT_EQ(ring->curAngle.size(), 1u);
}

TEST(GameplayCamera, FieldOfViewFollowsTheRingWithinFortyDegrees) {
    testsupport::GameplayFixture f;
    platform::SceneObject& ringObject = f.engine.CreateObject("Ring");
    auto* ring = ringObject.AddComponent<game::JuggleObjects>();
    ring->ballObject = scenes::RingBallTemplate();
    platform::SceneObject& anchor = f.engine.CreateObject("Anchor");
    platform::SceneObject& runner = f.engine.CreateObject("Runner");
    runner.GetTransform().SetPosition({3, 1, 25});
    auto* camera =
        f.engine.CreateObject("Camera", &anchor.GetTransform()).AddComponent<platform::Camera>();
    camera->fieldOfView = 50;
    auto* follow = anchor.AddComponent<game::CameraControler>();
    follow->mc = camera;
    follow->jo = ring;
    follow->playerObject = &runner;
    f.Step(60);
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 0.011f);
    EXPECT_EQ(anchor.GetTransform().Position(), platform::Vector3(0, 0, 25));
    ring->AddObjects(platform::colors::red, 2);
    f.Step(120);
    EXPECT_NEAR(camera->fieldOfView, 54.0f, 0.02f);
    ring->AddObjects(platform::colors::red, 400);
    f.Step(600);
    EXPECT_LE(camera->fieldOfView, 90.0f + 1e-3f);
    EXPECT_GT(camera->fieldOfView, 89.0f);
}

TEST(StageFiles, ShippedStagesLoad) {
    for (int n = 1; n <= 5; ++n) {
        scenes::StageData stage;
        std::string error;
        EXPECT_TRUE(scenes::LoadStageFile(
            platform::AssetPath("stages/stage" + std::to_string(n) + ".json"), stage, error))
            << error;
    }
}

TEST(StageFiles, BrokenFilesNameTheFileAndTheField) {
    const struct {
        const char* text;
        const char* mention;
    } cases[] = {
        {"not json", "not valid JSON"},
        {"[1,2]", "JSON object"},
        {R"({"finishZ": 50})", "length is missing"},
        {R"({"length": "long", "finishZ": 50})", "length must be a number"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [{"x": 9, "z": 1, "count": 1,
            "spacing": 1, "kind": 0}]})",
         "ballRows[0].x"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [{"x": 0, "z": 1,
            "width": 2, "strength": 0, "kind": 0, "static": false}]})",
         "obstacles[0].strength"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90}})",
         "wall.static is missing"},
    };
    for (const auto& c : cases) {
        scenes::StageData stage;
        std::string error;
        EXPECT_FALSE(scenes::ParseStage(c.text, "stageX.json", stage, error)) << c.text;
        EXPECT_NE(error.find("stageX.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
    scenes::StageData stage;
    std::string error;
    EXPECT_FALSE(scenes::LoadStageFile("/nonexistent/stage9.json", stage, error));
    EXPECT_NE(error.find("stage9.json"), std::string::npos);
}

TEST(StageFiles, AMissingStageIsOneErrorAndTheLevelGoesOnWithoutIt) {
    platform::Log::Capture capture;
    std::vector<platform::TemplatePtr> stages = scenes::LoadStageTemplates("/nonexistent");
    ASSERT_EQ(stages.size(), 5u);
    for (const auto& s : stages) {
        EXPECT_EQ(s, nullptr);
    }
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 5u) << "one per stage file";

    testsupport::GameplayFixture f;
    platform::SceneObject& object = f.engine.CreateObject("Designer");
    auto* designer = object.AddComponent<game::LevelDesigner>();
    designer->stages = stages;
    designer->Initialise(1);
    EXPECT_EQ(designer->levelIndex, 1);
    EXPECT_EQ(designer->StageObject(), nullptr);
}

class RecordingParameters : public game::AnimationParameters {
  public:
    void SetBool(const std::string& name, bool value) override {
        writes.push_back(name + (value ? "=1" : "=0"));
    }
    void SetRootMotion(bool rootMotion) override { root = rootMotion; }
    std::vector<std::string> writes;
    bool root = false;
};

TEST(PlayerParameters, ConstructorWritesThreeFalsesAndSettersTouchOnlyTheirName) {
    RecordingParameters animator;
    game::Player player(animator);
    EXPECT_EQ(animator.writes, (std::vector<std::string>{"Run=0", "Push=0", "Hit=0"}));
    animator.writes.clear();
    player.SetRunFarward(true);
    player.SetFlipJump(true);
    player.SetWalkFarward(true);
    EXPECT_EQ(animator.writes, (std::vector<std::string>{"Run=1", "JumpFlip=1", "WalkFarward=1"}));
    EXPECT_TRUE(player.RunFarward());
    EXPECT_FALSE(player.Shoot());
    player.SetRootMotion(true);
    EXPECT_TRUE(animator.root);
}

}  // namespace
