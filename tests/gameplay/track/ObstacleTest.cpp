/*
 * Checks which balls an obstacle counts, what a hit leaves behind, and how plain blocks and enemy
 * groups wear down. Most tests hand a ball straight to the contact handler: a counted hit lowers
 * the remaining strength at once, while labels and removed objects are checked after a further
 * frame. A first frame must pass after an obstacle is built, since its strength, material and
 * enemies are set up by then. One test lets a ball fly into a block through physics instead.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "gameplay/Obstacle.h"
#include "gameplay/SpanEnimies.h"
#include "gameplay/Splatter.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "scenes/TrackLooks.h"
#include "scenes/TrackPieces.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using track_test::TrackFixture;

class ObstacleTest : public TrackFixture {
  protected:
    game::Obstacle& Block(int strength, int kind, bool isStatic = false) {
        // The block stands at z = 20 and Shoot places its ball at z = 19, on the near side, which
        // is where the splats are expected.
        SceneObject& block = scenes::AddObstacle(*stage, {.position = {0, 0, 20},
                                                          .strength = strength,
                                                          .colorKind = kind,
                                                          .isStatic = isStatic});
        return *block.GetComponent<game::Obstacle>();
    }

    // One shot ball of `kind` meets the obstacle this frame.
    Ref<SceneObject> Shoot(game::Obstacle& obstacle, int kind, bool shot = true) {
        SceneObject& ball = MakeBall(kind, {0.5f, 1.0f, 19.0f}, shot);
        obstacle.HandleContact(ball);
        // Handed back as a Ref, which turns false once the ball is destroyed, so a caller can ask
        // after a frame whether the ball was spent.
        return &ball;
    }

    std::string Label(game::Obstacle& obstacle) { return obstacle.tm->text; }
};

struct CountCase {
    int obstacleKind;
    int ballKind;
    bool counts;
};

// In the cases below ten, a hit counts when the two kinds are equal, even for kinds without a
// colour slot of their own such as 9. Obstacle kinds 10 and 12 also take balls of a different
// kind, for example 7 against 12.
TEST_F(ObstacleTest, HitsCountOnlyForTheObstaclesColourKind) {
    const CountCase cases[] = {
        {0, 0, true},  {1, 1, true},  {2, 2, true},  {1, 0, false},   {0, 2, false},
        {3, 3, true},  {3, 2, false}, {9, 9, true},  {7, 100, false}, {10, 0, true},
        {12, 1, true}, {12, 7, true}, {2, 5, false},
    };
    for (const CountCase& c : cases) {
        // Strength 5 leaves the block standing after its single hit, so 4 means counted and 5
        // means ignored.
        game::Obstacle& obstacle = Block(5, c.obstacleKind);
        Frames(1);
        Shoot(obstacle, c.ballKind);
        EXPECT_EQ(obstacle.hitStrength, c.counts ? 4 : 5)
            << "obstacle kind " << c.obstacleKind << ", ball kind " << c.ballKind;
    }
}

// Kinds 0, 1 and 2 have their own slot. The rest of the table, including -1 and 10, falls back to
// slot 3, so a kind must not be used as an index unchecked.
TEST_F(ObstacleTest, MaterialFollowsTheColourKind) {
    const auto& materials = scenes::looks::ObstacleMaterials();
    const struct {
        int kind;
        int slot;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {9, 3}, {10, 3}, {-1, 3}};
    for (const auto& c : cases) {
        game::Obstacle& obstacle = Block(3, c.kind);
        Frames(1);
        EXPECT_EQ(obstacle.mat, materials[static_cast<size_t>(c.slot)]) << "kind " << c.kind;
        EXPECT_EQ(obstacle.mr->sharedMaterial(), obstacle.mat) << "kind " << c.kind;
    }
}

TEST_F(ObstacleTest, BlockOfThreeBreaksOnItsThirdCountedHit) {
    game::Obstacle& obstacle = Block(3, 1);
    Ref<SceneObject> block = &obstacle.Owner();
    Frames(1);
    EXPECT_EQ(Label(obstacle), "3");

    // The count runs 3, 2, 1 with no frame between the two hits, so the strength has to drop in
    // the contact itself and not once per frame.
    Shoot(obstacle, 1);
    Shoot(obstacle, 1);
    Frames(1);
    EXPECT_EQ(Label(obstacle), "1");

    // A ball of another kind counts nothing but is still spent and still splashes.
    const int splashesBefore = CountRoots("Splash");
    Ref<SceneObject> wrong = Shoot(obstacle, 0);
    // One splash appears at the hit straight away, even though this ball does not lower the
    // strength.
    EXPECT_EQ(CountRoots("Splash"), splashesBefore + 1);
    Frames(1);
    EXPECT_FALSE(wrong);
    EXPECT_EQ(Label(obstacle), "1");

    Shoot(obstacle, 1);
    EXPECT_EQ(obstacle.hitStrength, 0);
    EXPECT_TRUE(block) << "removed by its next frame step, not at the hit";
    Frames(1);
    EXPECT_FALSE(block);
}

TEST_F(ObstacleTest, CountedHitOnABlockPaintsElevenSplatsAndTwoSplashes) {
    // Strength 10 keeps the block alive through the 40 frames the big splat is given to grow.
    game::Obstacle& obstacle = Block(10, 0);
    Frames(1);
    Shoot(obstacle, 0);
    // One splash at the hit, one where the ball is destroyed.
    EXPECT_EQ(CountRoots("Splash"), 2);
    EXPECT_EQ(CountChildren(obstacle.GetTransform(), "Splat"), 11);
    for (int i = 0; i < obstacle.GetTransform().ChildCount(); ++i) {
        SceneObject& child = obstacle.GetTransform().GetChild(i).Object();
        // The obstacle may have other children, such as its label, so splats are picked out by
        // name.
        if (child.Name() == "Splat") {
            auto* splat = child.GetComponent<game::Splatter>();
            EXPECT_FALSE(splat->randomColor);
            // With random colours off, the splat has to take the colour that goes with kind 0,
            // here red.
            EXPECT_EQ(splat->splatColor, platform::colors::red);
            EXPECT_NEAR(child.GetTransform().Position().z, 19.0f, 1e-4f);
        }
    }
    // The big splat grows from nothing to a size in [1.2, 2].
    SceneObject& big =
        obstacle.GetTransform().GetChild(obstacle.GetTransform().ChildCount() - 11).Object();
    EXPECT_EQ(big.GetTransform().LocalScale().x, 0.0f);
    Frames(40);
    EXPECT_GE(big.GetTransform().LocalScale().x, 1.2f);
    EXPECT_LE(big.GetTransform().LocalScale().x, 2.0f);
}

TEST_F(ObstacleTest, StaticObstacleLeavesShotBallsAlone) {
    // Kind 10 would take this ball on an ordinary block, so the static flag alone must account for
    // the unchanged strength.
    game::Obstacle& obstacle = Block(3, 10, true);
    Frames(1);
    EXPECT_FALSE(obstacle.tm->Owner().ActiveSelf());
    EXPECT_EQ(obstacle.mr->sharedMaterial(), scenes::looks::StaticObstacleMaterial());
    Ref<SceneObject> ball = Shoot(obstacle, 0);
    Frames(1);
    EXPECT_TRUE(ball);
    EXPECT_EQ(CountRoots("Splash"), 0);
    EXPECT_EQ(obstacle.hitStrength, 3);
}

// A ball has to be both tagged and shot. The track ball fails on the second condition and the rock
// on the first, although its shoot flag is set. The obstacle is of kind 10, so colour cannot be
// the reason either is ignored.
TEST_F(ObstacleTest, TrackBallsAndOtherBodiesNeverCount) {
    game::Obstacle& obstacle = Block(3, 10);
    Frames(1);
    Ref<SceneObject> trackBall = Shoot(obstacle, 0, false);
    SceneObject& untagged = engine.CreateObject("Rock");
    untagged.AddComponent<game::Ball>()->shoot = true;
    obstacle.HandleContact(untagged);
    Frames(1);
    EXPECT_TRUE(trackBall);
    EXPECT_EQ(obstacle.hitStrength, 3);
    EXPECT_EQ(CountRoots("Splash"), 0);
}

TEST_F(ObstacleTest, ABallSpentOnOneBlockDoesNotHitAnotherInTheSameFrame) {
    game::Obstacle& first = Block(3, 10);
    game::Obstacle& second = Block(3, 10);
    Frames(1);
    SceneObject& ball = MakeBall(0, {0, 1, 19});
    first.HandleContact(ball);
    // No frame has passed, so the ball still exists and is merely marked for destruction. The
    // second block must notice that mark, or one ball would take strength from both.
    second.HandleContact(ball);
    EXPECT_EQ(first.hitStrength, 2);
    EXPECT_EQ(second.hitStrength, 3);
}

// The bare component has no renderer, label, enemy container or materials. Its first frame must
// cope with all of that and still take over the strength of 2.
TEST_F(ObstacleTest, ObstacleWithoutRendererOrMaterialsKeepsItsLook) {
    SceneObject& object = engine.CreateObject("Bare");
    auto* obstacle = object.AddComponent<game::Obstacle>();
    obstacle->strength = 2;
    Frames(1);
    EXPECT_EQ(obstacle->hitStrength, 2);
    EXPECT_EQ(obstacle->mat, nullptr);
}

TEST_F(ObstacleTest, EnemyGroupLosesTheLastEnemyPerCountedHit) {
    SceneObject& group =
        scenes::AddEnemyGroup(*stage, {.position = {0, 0, 30}, .enemyCount = 10, .colorKind = 2});
    auto* obstacle = group.GetComponent<game::Obstacle>();
    Ref<SceneObject> groupRef = &group;
    Frames(1);
    // The container's transform is held by reference through the loop, which is valid as long as
    // the group exists.
    platform::Transform& enemies = obstacle->enimyContainer->GetTransform();
    ASSERT_EQ(enemies.ChildCount(), 10);
    EXPECT_EQ(obstacle->strength, 10);
    EXPECT_EQ(obstacle->tm->text, "10");
    // Every enemy wears the obstacle's colour.
    SceneObject& body = enemies.GetChild(0).GetChild(0).GetChild(1).Object();
    EXPECT_EQ(body.GetComponent<platform::Renderer>()->sharedMaterial(), obstacle->mat);

    for (int hit = 1; hit <= 10; ++hit) {
        // The position is copied before the shot, because the hit takes this enemy away and its
        // transform must not be read afterwards.
        const platform::Vector3 last = enemies.GetChild(enemies.ChildCount() - 1).Position();
        Ref<SceneObject> lastEnemy = &enemies.GetChild(enemies.ChildCount() - 1).Object();
        Shoot(*obstacle, 2);
        // The splash at the enemy stands two units above it.
        bool found = false;
        const platform::Scene& scene = engine.Scenes().ActiveScene();
        // Splashes are scene roots, and those of earlier hits may still be around, so every root
        // is searched for one at the expected point rather than trusting the newest.
        for (int i = 0; i < scene.RootCount(); ++i) {
            const platform::Vector3 p = scene.GetRoot(i).GetTransform().Position();
            found = found || (scene.GetRoot(i).Name() == "Splash" &&
                              glm::length(p - (last + platform::Vector3(0, 2, 0))) < 1e-4f);
        }
        EXPECT_TRUE(found) << "hit " << hit;
        EXPECT_EQ(obstacle->hitStrength, 10 - hit);
        // The next frame destroys the group, so the loop stops before it would read the container
        // or the label again.
        if (hit == 10) {
            break;
        }
        Frames(1);
        EXPECT_FALSE(lastEnemy) << "hit " << hit;
        EXPECT_EQ(enemies.ChildCount(), 10 - hit);
        EXPECT_EQ(obstacle->tm->text, std::to_string(10 - hit));
    }
    Frames(1);
    // The tenth hit took the last enemy and left nothing to count: the group is gone.
    EXPECT_FALSE(groupRef);
}

// The container is filled during the group's first frame. Children placed before that are cleared,
// so two placed and four requested leave four, not six, and the strength follows the count.
TEST_F(ObstacleTest, EnemyGroupReplacesChildrenPlacedBeforehandWithItsCount) {
    SceneObject& group = scenes::AddEnemyGroup(*stage, {.enemyCount = 4});
    auto* obstacle = group.GetComponent<game::Obstacle>();
    platform::Transform& enemies = obstacle->enimyContainer->GetTransform();
    engine.CreateObject("Placed", &enemies);
    engine.CreateObject("Placed", &enemies);
    Frames(1);
    EXPECT_EQ(enemies.ChildCount(), 4);
    EXPECT_EQ(CountChildren(enemies, "Placed"), 0);
    EXPECT_EQ(obstacle->hitStrength, 4);
    for (int i = 0; i < 4; ++i) {
        const platform::Vector3 p = enemies.GetChild(i).LocalPosition();
        // Enemies are scattered over a disc of radius 3 on the ground, so the distance is taken
        // from x and z. The small margin covers float rounding.
        EXPECT_LE(glm::length(platform::Vector2(p.x, p.z)), 3.0f + 1e-4f);
        EXPECT_EQ(p.y, 0.0f);
    }
}

TEST_F(ObstacleTest, TwoCountedHitsInOneFrameRemoveTwoEnemies) {
    SceneObject& group = scenes::AddEnemyGroup(*stage, {.enemyCount = 3, .colorKind = 10});
    auto* obstacle = group.GetComponent<game::Obstacle>();
    Frames(1);
    Shoot(*obstacle, 0);
    // The enemy taken by the first hit may still be in the container at this point. The second hit
    // must pick another one; if both chose the same last child, two enemies would be left instead
    // of one.
    Shoot(*obstacle, 1);
    Frames(1);
    EXPECT_EQ(obstacle->enimyContainer->GetTransform().ChildCount(), 1);
    EXPECT_EQ(obstacle->hitStrength, 1);
}

// The ball starts at z = 10 and the block is at z = 20, so at speed 30 it needs about a third of a
// second to arrive. Strength 1 lets the single contact break the block.
TEST_F(ObstacleTest, ShotBallFlyingThroughPhysicsBreaksTheBlock) {
    game::Obstacle& obstacle = Block(1, 10);
    Ref<SceneObject> block = &obstacle.Owner();
    SceneObject& ball = MakeBall(1, {0, 1.0f, 10.0f});
    ball.GetComponent<game::Ball>()->speed = 30.0f;
    ball.AddComponent<platform::SphereCollider>()->radius = 0.3f;
    auto* body = ball.AddComponent<platform::Rigidbody>();
    // Kinematic and without gravity, the ball is moved by its own code, so neither forces nor
    // falling bend its path.
    body->isKinematic = true;
    body->useGravity = false;
    Ref<SceneObject> ballRef = &ball;
    Frames(60);
    EXPECT_FALSE(ballRef);
    EXPECT_FALSE(block);
}

TEST_F(ObstacleTest, TooFewMaterialsIsADeveloperNoteNotAWarningInThePlayersOutput) {
    // Capturing begins before the block is created, so a message logged during its set-up is
    // counted too.
    platform::Log::Capture capture;
    // Set up as a scene would have it: the materials are in place when the block is created.
    platform::TemplatePtr block = platform::MakeTemplate("Block", [](platform::SceneObject& root) {
        // One material is given where the kinds need slots 0 to 3. The shortage should produce
        // exactly one debug message, not one for each empty slot.
        root.AddComponent<game::Obstacle>()->materials = {
            scenes::looks::Solid("Only", {1, 0, 0, 1})};
    });
    ASSERT_NE(engine.Instantiate(block, stage), nullptr);
    Frames(1);
    EXPECT_EQ(capture.Count(platform::LogLevel::Debug), 1u);
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 0u);
}

}  // namespace
