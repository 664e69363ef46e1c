/*
 * Tests the static helpers in three groups: typed access to the installed preference store, the
 * level-complete signal that reaches the game state through a global registry, and the conversion
 * between headings in degrees and vectors in the ground plane. The first two depend on global
 * state that must be set up before the call, and the death tests at the end check that a call
 * without it aborts with a message. The conversions need neither, so their tests use no fixture.
 */
#include "state/StaticMethods.h"

#include <gtest/gtest.h>

#include "state/GameControler.h"
#include "state/StaticVariables.h"
#include "support/StateStore.h"

namespace game {
namespace {

class StaticMethodsTest : public ::testing::Test {
  protected:
    testsupport::ScopedStateStore scoped;
    testsupport::CountingStore& store = scoped.store;
};

TEST_F(StaticMethodsTest, MissingKeyReadsAsZeroFalseAndAbsent) {
    EXPECT_EQ(StaticMethods::GetInt("Never"), 0);
    EXPECT_EQ(StaticMethods::GetFloat("Never"), 0.0f);
    EXPECT_FALSE(StaticMethods::GetStatus("Never"));
    EXPECT_FALSE(StaticMethods::HasKey("Never"));
    EXPECT_EQ(store.KeyCount(), 0u);
}

TEST_F(StaticMethodsTest, StatusIsStoredAsOneOrZeroInteger) {
    StaticMethods::SetStatus("Flag", true);
    EXPECT_EQ(StaticMethods::GetInt("Flag"), 1);
    StaticMethods::SetStatus("Flag", false);
    EXPECT_EQ(StaticMethods::GetInt("Flag"), 0);
    EXPECT_TRUE(StaticMethods::HasKey("Flag"));
    EXPECT_FALSE(StaticMethods::GetStatus("Flag"));
    // The status shares the integer form, which is why GetInt can read it back above.
    EXPECT_FALSE(store.HoldsFloat("Flag"));
}

TEST_F(StaticMethodsTest, AnyNonZeroIntegerReadsAsTrue) {
    for (int stored : {1, 5, -1}) {
        StaticMethods::SetInt("Flag", stored);
        EXPECT_TRUE(StaticMethods::GetStatus("Flag")) << stored;
    }
}

TEST_F(StaticMethodsTest, IntAndFloatRoundTripThroughTheStore) {
    StaticMethods::SetInt("I", -42);
    StaticMethods::SetFloat("F", 2.5f);
    EXPECT_EQ(store.GetInt("I"), -42);
    EXPECT_EQ(store.GetFloat("F"), 2.5f);
    EXPECT_EQ(StaticMethods::GetInt("I"), -42);
    EXPECT_EQ(StaticMethods::GetFloat("F"), 2.5f);
}

TEST_F(StaticMethodsTest, LevelCompleteUpdateSetsOnlyThatFlag) {
    // LevelCompleteUpdate takes no argument and finds its target in the registry, so this slot has
    // to be filled first.
    StaticVariables::gameControler = std::make_shared<GameControler>();
    GameControler& game = *StaticVariables::gameControler;
    game.SetGameStart(true);
    const int writesBefore = store.Writes();

    StaticMethods::LevelCompleteUpdate();

    EXPECT_TRUE(game.LevelComplete());
    EXPECT_TRUE(game.GameStart());
    EXPECT_FALSE(game.GameOver());
    EXPECT_FALSE(game.Pause());
    EXPECT_EQ(game.Multiplyer(), 1);
    EXPECT_EQ(store.Writes(), writesBefore);
    // The registry is static and outlives the test, so the object is released here and not left
    // for later tests.
    StaticVariables::gameControler.reset();
}

TEST(AngleAndVector, HeadingsTurnIntoUnitVectorsInTheGroundPlane) {
    // Heading 0 points along +x and 90 along +z. Angles outside one turn wrap: 450 gives the same
    // vector as 90, and -90 the same as 270.
    const struct {
        float angle;
        platform::Vector3 vector;
    } cases[] = {{0, {1, 0, 0}},    {90, {0, 0, 1}},  {180, {-1, 0, 0}},
                 {270, {0, 0, -1}}, {450, {0, 0, 1}}, {-90, {0, 0, -1}}};
    for (const auto& c : cases) {
        const platform::Vector3 v = StaticMethods::GetVectorFromAngle(c.angle);
        EXPECT_NEAR(v.x, c.vector.x, 1e-5f) << c.angle;
        EXPECT_EQ(v.y, 0.0f) << c.angle;
        EXPECT_NEAR(v.z, c.vector.z, 1e-5f) << c.angle;
    }
    EXPECT_EQ(StaticMethods::GetVectorFromAngle(0), platform::Vector3(1, 0, 0));
}

TEST(AngleAndVector, DirectionsTurnIntoHeadingsFromZeroUpToButNotIncluding360) {
    // Height is ignored, so (-1, 5, 0) gives 180, and a vector without a ground part gives 0. The
    // -1e-9 case lies a tiny angle below zero: adding 360 to it in float rounds to exactly 360,
    // which is outside the range, so the expected answer is 0.
    const struct {
        platform::Vector3 vector;
        float angle;
    } cases[] = {{{0, 0, -1}, 270}, {{-1, 5, 0}, 180},   {{0, 0, 0}, 0}, {{2, 0, 0}, 0},
                 {{0, 3, 0}, 0},    {{1, 0, -1e-9f}, 0}, {{1, 0, 1}, 45}};
    for (const auto& c : cases) {
        const float a = StaticMethods::GetAngleFromVectorFloat(c.vector);
        EXPECT_NEAR(a, c.angle, 1e-3f) << c.vector.x << "," << c.vector.y << "," << c.vector.z;
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // 7.5 is exact in binary, so the loop hits 48 clean headings from 0 to 352.5 without drift and
    // stops before 360.
    for (float angle = 0.0f; angle < 360.0f; angle += 7.5f) {
        EXPECT_NEAR(
            StaticMethods::GetAngleFromVectorFloat(StaticMethods::GetVectorFromAngle(angle)), angle,
            2e-3f)
            << "inverse at " << angle;
    }
}

using StaticMethodsDeathTest = StaticMethodsTest;

// GoogleTest runs suites whose names end in DeathTest before the others, which is what the alias
// of the fixture is for.
TEST_F(StaticMethodsDeathTest, UsingTheStoreBeforeInstallingItAborts) {
    StaticMethods::SetStore(nullptr);
    // The call runs in a child process and its error output is matched against the text, so the
    // test itself survives to make the next check.
    EXPECT_DEATH(StaticMethods::GetInt("Key"), "no preference store installed");
    EXPECT_DEATH(StaticMethods::SetStatus("Key", true), "no preference store installed");
}

TEST_F(StaticMethodsDeathTest, LevelCompleteUpdateOnAnEmptyRegistryAborts) {
    // Emptied explicitly, so the result doesn't depend on what ran earlier in the process.
    StaticVariables::gameControler.reset();
    EXPECT_DEATH(StaticMethods::LevelCompleteUpdate(), "registry holds no game state");
}

}  // namespace
}  // namespace game
