/*
 * Checks the value a multiplier block shows and the multiplier it hands to the game as shot balls
 * hit it. The value is the base plus a tenth per hit; every counted hit updates the label and
 * writes the rounded value to the game controller at once, so blocks overwrite each other's
 * result. Tests step one frame after building a block, then pass balls straight to its contact
 * handler without relying on physics.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "gameplay/Multiplier.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "scenes/TrackPieces.h"

namespace {

using platform::Ref;
using platform::SceneObject;

class MultiplierTest : public track_test::TrackFixture {
  protected:
    MultiplierTest() : bootstrap(Bootstrap()) {}

    game::Multiplier& Block(int base, float x = 0) {
        return *scenes::AddMultiplierBlock(*stage, {.position = {x, 0, 40}, .baseValue = base})
                    .GetComponent<game::Multiplier>();
    }
    void Hit(game::Multiplier& block, int times, int kind = 0) {
        // A hit spends its ball, so each one needs a new ball.
        for (int i = 0; i < times; ++i) {
            block.HandleContact(MakeBall(kind, {0, 1, 39}));
        }
    }
    int Multiplyer() { return bootstrap.gameControler->Multiplyer(); }

    game::GamePlayControler& bootstrap;
};

struct ValueCase {
    int base;
    int hits;
    const char* label;
    int multiplier;
};

// Ties go to the even neighbour: 1.5 and 2.5 both give 2, 3.5 and 4.5 both give 4, and 0.5 gives
// 0. Base -1 with five hits is -0.5, which also rounds to 0.
TEST_F(MultiplierTest, ValuesAndTheMultiplierTheySetRoundHalfToEven) {
    const ValueCase cases[] = {
        {1, 1, "1.1", 1}, {1, 4, "1.4", 1}, {1, 5, "1.5", 2}, {1, 6, "1.6", 2},   {1, 9, "1.9", 2},
        {2, 1, "2.1", 2}, {2, 5, "2.5", 2}, {2, 6, "2.6", 3}, {3, 4, "3.4", 3},   {3, 5, "3.5", 4},
        {3, 9, "3.9", 4}, {4, 5, "4.5", 4}, {0, 5, "0.5", 0}, {-1, 5, "-0.5", 0},
    };
    for (const ValueCase& c : cases) {
        game::Multiplier& block = Block(c.base);
        Frames(1);
        // The remainder varies the ball's kind over 0, 1 and 2, showing that a block counts hits
        // whatever the kind.
        Hit(block, c.hits, c.hits % 3);
        EXPECT_EQ(block.tm->text, c.label) << "base " << c.base << ", " << c.hits << " hits";
        EXPECT_EQ(Multiplyer(), c.multiplier) << "base " << c.base << ", " << c.hits << " hits";
    }
}

TEST_F(MultiplierTest, BaseOneBlockShowsItsValueAndBreaksOnTheTenthHit) {
    game::Multiplier& block = Block(1);
    Ref<SceneObject> object = &block.Owner();
    Frames(1);
    EXPECT_EQ(block.tm->text, "1.0");
    Hit(block, 9);
    Frames(1);
    ASSERT_TRUE(object);
    // The tenth hit brings 1 + 10 * 0.1 = 2.0. Label and multiplier change within the call, while
    // the block itself stays until the frame ends.
    Hit(block, 1);
    EXPECT_EQ(block.tm->text, "2.0");
    EXPECT_EQ(Multiplyer(), 2);
    Frames(1);
    EXPECT_FALSE(object) << "destroyed at the end of the tenth hit's frame";
}

TEST_F(MultiplierTest, TheLastBlockHitWinsNotTheHighest) {
    game::Multiplier& high = Block(3, -3);
    game::Multiplier& low = Block(1, 3);
    Frames(1);
    Hit(high, 1);
    EXPECT_EQ(Multiplyer(), 3);
    Hit(low, 1);
    EXPECT_EQ(Multiplyer(), 1);
}

TEST_F(MultiplierTest, TrackBallsAndUntaggedBodiesLeaveTheBlockAlone) {
    game::Multiplier& block = Block(2);
    Frames(1);
    // The current multiplier is remembered rather than assumed, so the test does not depend on its
    // starting value.
    const int before = Multiplyer();
    SceneObject& trackBall = MakeBall(0, {0, 1, 39}, false);
    block.HandleContact(trackBall);
    SceneObject& stray = MakeBall(0, {0, 1, 39});
    stray.SetTag("Untagged");
    block.HandleContact(stray);
    EXPECT_EQ(block.hitCount, 0);
    EXPECT_EQ(block.tm->text, "2.0");
    EXPECT_EQ(Multiplyer(), before);
    EXPECT_FALSE(trackBall.PendingDestroy());
}

TEST_F(MultiplierTest, HitPaintsTheBlockAndSpendsTheBall) {
    game::Multiplier& block = Block(1);
    Frames(1);
    SceneObject& ball = MakeBall(1, {0.4f, 1.2f, 39});
    block.HandleContact(ball);
    EXPECT_TRUE(ball.PendingDestroy());
    EXPECT_EQ(CountRoots("Splash"), 2);
    EXPECT_EQ(CountChildren(block.GetTransform(), "Splat"), 11);
    // The big splat sits within half a unit of the hit.
    const int big = block.GetTransform().ChildCount() - 11;
    const platform::Vector3 p = block.GetTransform().GetChild(big).Position();
    EXPECT_LE(glm::length(platform::Vector2(p.x - 0.4f, p.y - 1.2f)), 0.5f + 1e-4f);
    EXPECT_NEAR(p.z, 39.0f, 1e-4f);
}

// 3e9 lies beyond the int maximum of 2147483647, and converting such a float to int is undefined
// in C++, so the result has to be clamped before the conversion.
TEST(MultiplierRounding, SaturatesFarOutsideTheIntegerRange) {
    EXPECT_EQ(game::Multiplier::RoundedMultiplier(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(game::Multiplier::RoundedMultiplier(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(game::Multiplier::RoundedMultiplier(2.5f), 2);
    EXPECT_EQ(game::Multiplier::RoundedMultiplier(3.5f), 4);
}

}  // namespace
