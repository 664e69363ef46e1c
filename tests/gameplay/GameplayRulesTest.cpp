// Rules that read sharper alone: stage choice, ring layout, camera view, stage files, the
// animation wrapper.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/StageFile.h"
#include "gameplay/Ball.h"
#include "gameplay/CameraControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/LevelDesigner.h"
#include "gameplay/Player.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "scenes/GameplayTemplates.h"
#include "scenes/StageTemplates.h"
#include "support/GameplayFixture.h"

namespace {

// Levels 0 and 1 give stage 1, levels 2 to 4 their own number, and multiples of five stage 5.
// Level 12 stands for the rest, which draw stage 3 or 4.
TEST(LevelToStage, FixedStagesMultiplesOfFiveAndRandomThreeOrFour) {
    platform::Random random(3);
    const int fixed[][2] = {{0, 1}, {1, 1},  {2, 2},  {3, 3}, {4, 4},
                            {5, 5}, {10, 5}, {15, 5}, {20, 5}};
    for (const auto& c : fixed) {
        // Repeated because the function is handed a random source: a single call could hit the
        // right stage by luck.
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(game::LevelDesigner::StageForLevel(c[0], random), c[1]) << "level " << c[0];
        }
    }
    std::set<int> seen;
    // With 200 draws it is all but certain that both stages turn up, and the set comparison also
    // fails if a third one does.
    for (int i = 0; i < 200; ++i) {
        seen.insert(game::LevelDesigner::StageForLevel(12, random));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

// A ring on its own, without a level or a runner, so the tests can add and shoot balls directly
// and choose when frames pass.
class Ring : public ::testing::Test {
  protected:
    Ring() {
        platform::SceneObject& object = f.engine.CreateObject("Ring");
        ring = object.AddComponent<game::JuggleObjects>();
        ring->ballObject = scenes::RingBallTemplate();
        ring->shootBall = scenes::ShotBallTemplate();
        // One frame passes before a test touches the ring, so its component has started.
        f.Step();
    }
    // The balls held by the ring are children of its transform, so the child count is the ring's
    // size. Shot balls are counted separately, by searching for Ball components.
    int Balls() const { return ring->GetTransform().ChildCount(); }
    testsupport::GameplayFixture f;
    game::JuggleObjects* ring = nullptr;
};

TEST_F(Ring, EmptyOneAndTwoBallSpreadsAndTheTargetRadiusRule) {
    EXPECT_EQ(ring->GetCenterPosition(), platform::Vector3(0, 0, 0));
    // Shooting from an empty ring must be harmless: nothing is fired and nothing is read from the
    // empty lists.
    ring->Shoot(0, 1);
    EXPECT_TRUE(f.engine.FindObjectsOfType<game::Ball>().empty()) << "an empty ring fires nothing";
    ring->AddObjects(platform::colors::red, 1);
    EXPECT_EQ(ring->GetCenterPosition(), platform::Vector3(4, 4, 4));
    // Ball i of n sits at i * 2 * pi / n. A single ball is therefore at 0, and the second of two
    // at 2 * pi / 2 = pi.
    EXPECT_EQ(ring->ballAngle[0], 0.0f);
    ring->AddObjects(platform::colors::red, 1);
    EXPECT_FLOAT_EQ(ring->ballAngle[1], 3.1415927f);

    const struct {
        int balls;
        float rad;
    } radii[] = {{3, 2.0f}, {10, 2.0f}, {11, 2.2f}, {20, 4.0f}, {500, 100.0f}};
    // The radius is 0.2 per ball but never below 2. Three balls would give 0.6 and are lifted to
    // 2, ten reach exactly 2, eleven give 2.2 and 500 give 100.
    for (const auto& c : radii) {
        // Adds just the difference to the wanted size. The ring holds two balls at this point, so
        // the steps are 1, 7, 1, 9 and 480; the sizes in the table must keep rising for the
        // difference to stay positive.
        ring->AddObjects(platform::colors::green, c.balls - Balls());
        EXPECT_NEAR(ring->rad, c.rad, 1e-4f) << c.balls << " balls";
    }
}

TEST_F(Ring, AShotLeavesASmallerEvenlySpacedRingNextFrame) {
    ring->AddObjects(platform::colors::blue, 4);
    f.Step(5);
    ring->Shoot(2, 1);
    // Four balls were added, yet one Ball is found: the balls in the ring carry no Ball component,
    // while a shot one does.
    ASSERT_EQ(f.engine.FindObjectsOfType<game::Ball>().size(), 1u);
    EXPECT_TRUE(f.engine.FindObjectsOfType<game::Ball>()[0]->shoot);
    // Shot outside a frame: the ring ball goes at the end of the next frame, and the frame
    // after that lays the ring out anew.
    f.Step(2);
    ASSERT_EQ(Balls(), 3);
    ASSERT_EQ(ring->ballAngle.size(), 3u);
    // Three balls are left, so they stand a third of a turn apart: 2 * pi / 3 and 4 * pi / 3.
    // Without a new layout they would keep the quarter turns of the ring of four.
    EXPECT_NEAR(ring->ballAngle[1], 2 * 3.1415927f / 3, 1e-5f);
    EXPECT_NEAR(ring->ballAngle[2], 4 * 3.1415927f / 3, 1e-5f);
}

// The number fired is the smaller of the ring's size and the count asked for. With 5 balls and a
// count of 3, three go and two stay; with 2 balls and a count of 5, both go and the ring is empty.
TEST_F(Ring, AShotOfSeveralFiresThatManyDifferentBallsAndNoMoreThanTheRingHolds) {
    const struct {
        int balls, count, shots, left;
    } cases[] = {{5, 3, 3, 2}, {2, 5, 2, 0}, {4, 1, 1, 3}};
    for (const auto& c : cases) {
        ring->DestroyAllBalls();
        f.Step(2);
        // Shots from the previous case may still be in flight. They are removed at once, or the
        // search below would count them along with the new ones.
        for (game::Ball* shot : f.engine.FindObjectsOfType<game::Ball>()) {
            f.engine.DestroyImmediate(&shot->Owner());
        }
        ring->AddObjects(platform::colors::blue, c.balls);
        f.Step(2);
        ring->Shoot(2, c.count);
        EXPECT_EQ(f.engine.FindObjectsOfType<game::Ball>().size(), static_cast<size_t>(c.shots))
            << c.balls << " balls, shoot " << c.count;
        // The ring loses its shot balls at the end of a frame, so its size is read after frames
        // have passed, while the shots can be counted straight away.
        f.Step(2);
        EXPECT_EQ(Balls(), c.left) << c.balls << " balls, shoot " << c.count;
    }
}

TEST_F(Ring, ADropReleasesEveryBallAndTheNextAddTrimsTheLists) {
    ring->AddObjects(platform::colors::red, 5);
    f.Step(3);
    ring->DestroyAllBalls();
    // Read without a step in between: a drop empties the ring immediately, unlike a shot, whose
    // ball stays a child until the end of the next frame.
    EXPECT_EQ(Balls(), 0);
    ring->AddObjects(platform::colors::red, 1);
    // The lists served five balls before the drop. They have to shrink to match the single new
    // ball, or stale angles would remain behind it.
    EXPECT_EQ(ring->ballAngle.size(), 1u);
    EXPECT_EQ(ring->curAngle.size(), 1u);
}

// The field of view starts from the camera's own 50 degrees, widens as the ring grows and stops 40
// degrees above the start, at 90.
TEST(GameplayCamera, FieldOfViewFollowsTheRingWithinFortyDegrees) {
    testsupport::GameplayFixture f;
    platform::SceneObject& ringObject = f.engine.CreateObject("Ring");
    auto* ring = ringObject.AddComponent<game::JuggleObjects>();
    ring->ballObject = scenes::RingBallTemplate();
    platform::SceneObject& anchor = f.engine.CreateObject("Anchor");
    platform::SceneObject& runner = f.engine.CreateObject("Runner");
    // X and y are not zero, so the position check below can tell that the anchor takes the
    // runner's z alone.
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
    // The view is given frames to settle before it is compared, and the tolerance covers the small
    // remainder.
    f.Step(120);
    EXPECT_NEAR(camera->fieldOfView, 54.0f, 0.02f);
    // The ring now holds 402 balls, far more than the cap allows for. The two checks below close
    // in on 90 from both sides: the view must get there and must not pass it.
    ring->AddObjects(platform::colors::red, 400);
    f.Step(600);
    EXPECT_LE(camera->fieldOfView, 90.0f + 1e-3f);
    EXPECT_GT(camera->fieldOfView, 89.0f);
}

TEST(StageFiles, ShippedStagesLoad) {
    for (int n = 1; n <= 5; ++n) {
        scenes::StageData stage;
        std::string error;
        // The loader's message is printed on failure, so a broken stage file says which field is
        // at fault.
        EXPECT_TRUE(scenes::LoadStageFile(
            platform::AssetPath("stages/stage" + std::to_string(n) + ".json"), stage, error))
            << error;
    }
}

TEST(StageFiles, BrokenFilesNameTheFileAndTheField) {
    // Each text breaks a rule, and the second string is a piece of the message it must cause. The
    // short texts also depend on the order of the checks: the one with just finishZ lacks ballRows
    // as well, but length is reported first. The longer ones are complete up to the field under
    // test, so a newly required field has to be added to them too.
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
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true}})",
         "props is missing"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true}, "props": [3]})",
         "props[0] must be an object"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true},
            "props": [{"type": "slowMotion", "z": 10}, {"type": "windmill"}]})",
         "props[1].type must be one of \"rotating\", \"oscillating\""},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true},
            "props": [{"type": "rotating", "x": -9, "z": 10, "shape": "cone", "width": 1,
            "height": 2, "speed": 30}]})",
         "props[0].shape must be one of"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true},
            "props": [{"type": "rotating", "x": -30, "z": 10, "shape": "box", "width": 1,
            "height": 2, "speed": 30}]})",
         "props[0].x must be a number in [-16, 16]"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true},
            "props": [{"type": "oscillating", "z": 30, "width": 2, "magnitude": 2,
            "frequency": 1, "randomFrequency": false, "minX": 2, "maxX": -2, "obstacle": true,
            "strength": 3, "kind": 10}]})",
         "props[0].maxX must be a number in [2, "},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true},
            "props": [{"type": "oscillating", "z": 30, "width": 2, "magnitude": 2,
            "frequency": 1, "randomFrequency": "yes"}]})",
         "props[0].randomFrequency must be true or false"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true},
            "props": [{"type": "jumping", "x": 1, "z": 200, "size": 1}]})",
         "props[0].z must be a number in [0, 100]"},
        {R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true},
            "props": [{"type": "following"}]})",
         "props[0].width is missing"},
    };
    for (const auto& c : cases) {
        scenes::StageData stage;
        std::string error;
        // The text is parsed directly, and the name is there for the message; no file called
        // stageX.json has to exist.
        EXPECT_FALSE(scenes::ParseStage(c.text, "stageX.json", stage, error)) << c.text;
        EXPECT_NE(error.find("stageX.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
    scenes::StageData stage;
    std::string error;
    // A file that cannot be opened fails in the same way, with its name in the message, though
    // there is no text to parse.
    EXPECT_FALSE(scenes::LoadStageFile("/nonexistent/stage9.json", stage, error));
    EXPECT_NE(error.find("stage9.json"), std::string::npos);
}

TEST(StageFiles, PropsOfEveryTypeAreReadInTheirOwnLists) {
    scenes::StageData stage;
    std::string error;
    // An ASSERT, because the checks below make no sense on a stage that was not filled in.
    ASSERT_TRUE(scenes::ParseStage(
        R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
            "multipliers": [], "wall": {"z": 90, "static": true}, "props": [
            {"type": "rotating", "x": -9, "z": 10, "shape": "capsule", "width": 1.5,
             "height": 2, "speed": -30},
            {"type": "oscillating", "z": 30, "width": 2, "magnitude": 3, "frequency": -1.5,
             "randomFrequency": true, "minX": -1, "maxX": 3, "obstacle": false, "strength": 3,
             "kind": 1},
            {"type": "jumping", "x": 2, "z": 1, "size": 0.5},
            {"type": "following", "width": 2},
            {"type": "slowMotion", "z": 50},
            {"type": "rotating", "x": 9, "z": 12, "shape": "box", "width": 1, "height": 3,
             "speed": 30}]})",
        "stageX.json", stage, error))
        << error;
    const scenes::StageProps& props = stage.props;
    // The two rotating props are the first and the last in the text, with other types between
    // them. They land in one list and keep their order, so x = 9 belongs to the second.
    ASSERT_EQ(props.rotating.size(), 2u);
    EXPECT_EQ(props.rotating[0].shape, scenes::PropShape::Capsule);
    // A negative speed is accepted and keeps its sign.
    EXPECT_EQ(props.rotating[0].speed, -30.0f);
    EXPECT_EQ(props.rotating[1].x, 9.0f);
    ASSERT_EQ(props.oscillating.size(), 1u);
    EXPECT_TRUE(props.oscillating[0].randomFrequency);
    // Filled from the field called "obstacle" in the text.
    EXPECT_FALSE(props.oscillating[0].isObstacle);
    EXPECT_EQ(props.oscillating[0].minX, -1.0f);
    EXPECT_EQ(props.oscillating[0].maxX, 3.0f);
    EXPECT_EQ(props.oscillating[0].kind, 1);
    ASSERT_EQ(props.jumping.size(), 1u);
    EXPECT_EQ(props.jumping[0].size, 0.5f);
    ASSERT_EQ(props.following.size(), 1u);
    ASSERT_EQ(props.slowMotion.size(), 1u);
    EXPECT_EQ(props.slowMotion[0].z, 50.0f);
}

// The stage list is checked at start: a list with no usable stage stops the game before it
// begins, and the level selection passes over unusable slots. A designer left with no usable
// stage in a non-empty list is a bug: it stops the game rather than laying out no track.
TEST(StageFilesDeathTest, AListWithNoUsableStageStopsTheGame) {
    testsupport::GameplayFixture f;
    platform::SceneObject& object = f.engine.CreateObject("Designer");
    auto* designer = object.AddComponent<game::LevelDesigner>();
    // Five empty slots, so the list is not empty but holds nothing that can be laid out. An empty
    // list is a different case and gives a bare track.
    designer->stages = std::vector<platform::TemplatePtr>(5, nullptr);
    // The statement runs in a child process, so the abort does not end the test run. The pattern
    // leaves the line number open, so that edits to LevelDesigner.cpp do not break it, but it does
    // fix the file and the message.
    EXPECT_DEATH(designer->Initialise(1),
                 "assertion failed at src/gameplay/LevelDesigner.cpp:[0-9]+: .*no usable stage");
}

TEST(StageFiles, NoStagesAtAllIsABareTrack) {
    testsupport::GameplayFixture f;
    platform::SceneObject& object = f.engine.CreateObject("Designer");
    auto* designer = object.AddComponent<game::LevelDesigner>();
    designer->Initialise(1);
    // The level index is still set when there is no stage to place, and the stage object stays
    // null.
    EXPECT_EQ(designer->levelIndex, 1);
    EXPECT_EQ(designer->StageObject(), nullptr);
}

// Stands in for the animator and keeps each bool write as text, such as "Run=1", in call order. A
// single list comparison can then show the names, the values and the absence of extra writes.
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
    // The order counts as well as the values, since the lists are compared element by element.
    EXPECT_EQ(animator.writes, (std::vector<std::string>{"Run=0", "Push=0", "Hit=0"}));
    animator.writes.clear();
    player.SetRunFarward(true);
    player.SetFlipJump(true);
    player.SetWalkFarward(true);
    // The parameter names are not always the setter's: SetRunFarward writes "Run" and SetFlipJump
    // writes "JumpFlip". Renaming a setter must leave these strings alone.
    EXPECT_EQ(animator.writes, (std::vector<std::string>{"Run=1", "JumpFlip=1", "WalkFarward=1"}));
    EXPECT_TRUE(player.RunFarward());
    // Shoot was never set, and the three writes above must not have changed it.
    EXPECT_FALSE(player.Shoot());
    player.SetRootMotion(true);
    EXPECT_TRUE(animator.root);
}

}  // namespace
