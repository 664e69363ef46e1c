#include "state/StaticMethods.h"

#include <gtest/gtest.h>

#include "state/GameControler.h"
#include "state/StaticVariables.h"
#include "state/support/MemoryPreferenceStore.h"

namespace game {
namespace {

class StaticMethodsTest : public ::testing::Test {
  protected:
    testing::ScopedMemoryStore scoped;
    testing::MemoryPreferenceStore& store = scoped.store;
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
    StaticVariables::gameControler.reset();
}

// Death tests need a child process; builds without one (WebAssembly under node) leave them out.
#if GTEST_HAS_DEATH_TEST
using StaticMethodsDeathTest = StaticMethodsTest;

TEST_F(StaticMethodsDeathTest, UsingTheStoreBeforeInstallingItAborts) {
    StaticMethods::SetStore(nullptr);
    EXPECT_DEATH(StaticMethods::GetInt("Key"), "no preference store installed");
    EXPECT_DEATH(StaticMethods::SetStatus("Key", true), "no preference store installed");
}

TEST_F(StaticMethodsDeathTest, LevelCompleteUpdateOnAnEmptyRegistryAborts) {
    StaticVariables::gameControler.reset();
    EXPECT_DEATH(StaticMethods::LevelCompleteUpdate(), "registry holds no game state");
}
#endif

}  // namespace
}  // namespace game
