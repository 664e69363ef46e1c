/*
 * Checks an object that mixes two kinds of state: progress kept in the preference store under
 * fixed keys, and play state held in the object itself. The fixture installs a counting store, so
 * a test can plant a value behind the object's back, read a key directly, or compare write counts
 * to prove that a call stored nothing. Score links the two kinds, because setting it can also
 * raise the stored high score. The phase flags are tested last, as a table of combinations that
 * decide whether play counts as started.
 */
#include "state/GameControler.h"

#include <gtest/gtest.h>

#include "support/StateStore.h"

namespace game {
namespace {

class GameControlerTest : public ::testing::Test {
  protected:
    testsupport::ScopedStateStore scoped;
    // The reference binds to a member of `scoped`, so it has to be declared after it: members are
    // initialised in declaration order.
    testsupport::CountingStore& store = scoped.store;
};

TEST_F(GameControlerTest, NewObjectOnEmptyStoreReadsDefaultsAndWritesNothing) {
    GameControler game;
    EXPECT_EQ(game.CurrentLevel(), 1);
    EXPECT_EQ(game.CoinCount(), 0);
    EXPECT_EQ(game.HighScore(), 0);
    EXPECT_FALSE(game.TutorialPassed());
    // The level of 1 read above therefore comes from the getter and not from a key seeded by the
    // constructor.
    EXPECT_EQ(store.Writes(), 0);
    EXPECT_EQ(store.KeyCount(), 0u);
}

TEST_F(GameControlerTest, StartsEveryPlayFromTheSamePhase) {
    GameControler game;
    EXPECT_FALSE(game.GameStart());
    EXPECT_FALSE(game.LevelComplete());
    EXPECT_FALSE(game.GameOver());
    EXPECT_FALSE(game.Pause());
    EXPECT_FALSE(game.PostStart());
    EXPECT_FALSE(game.PreGameOver());
    EXPECT_FALSE(game.PreLevelComplete());
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.EnimyCount(), 3);
    EXPECT_EQ(game.DestroyedEnimyCount(), 0);
    EXPECT_EQ(game.Multiplyer(), 1);
    EXPECT_EQ(game.WinCount(), 0);
    EXPECT_EQ(game.LooseCount(), 0);
    EXPECT_EQ(game.Results(), 0);
}

TEST_F(GameControlerTest, InitialiseResetsPlayButKeepsPrePhasesAndScore) {
    GameControler game;
    game.SetGameStart(true);
    game.SetGameOver(true);
    game.SetPause(true);
    game.SetMultiplyer(5);
    game.SetEnimyCount(9);
    // These two flags and the score get values that differ from those of a new object, so a reset
    // of any of them by Initialise would show up below.
    game.SetPreGameOver(true);
    game.SetPreLevelComplete(true);
    game.SetScore(4);

    game.Initialise();

    EXPECT_FALSE(game.GameStart());
    EXPECT_FALSE(game.GameOver());
    EXPECT_FALSE(game.Pause());
    EXPECT_EQ(game.Multiplyer(), 1);
    EXPECT_EQ(game.EnimyCount(), 3);
    EXPECT_TRUE(game.PreGameOver());
    EXPECT_TRUE(game.PreLevelComplete());
    EXPECT_EQ(game.Score(), 4);
}

TEST_F(GameControlerTest, CurrentLevelNeverReadsOrStoresZero) {
    struct Case {
        int set;
        int stored;
    };
    // Zero is replaced by 1, but -3 is stored as it is, so the rule is a substitution for zero and
    // not a lower limit of 1.
    const Case cases[] = {{0, 1}, {7, 7}, {1, 1}, {-3, -3}};
    GameControler game;
    for (const Case& c : cases) {
        game.SetCurrentLevel(c.set);
        EXPECT_EQ(store.GetInt("CurrentLevel"), c.stored) << "set " << c.set;
        EXPECT_EQ(game.CurrentLevel(), c.stored) << "set " << c.set;
    }
    // Writing past the setter shows that the getter makes the same substitution on its own, which
    // also covers a zero that is already in the store.
    store.SetInt("CurrentLevel", 0);
    EXPECT_EQ(game.CurrentLevel(), 1);
}

// Another object (the next scene's, or a direct store read elsewhere) sees every write at once,
// and a getter never answers from a stale cache.
TEST_F(GameControlerTest, StoreBackedPropertiesReadAndWriteThrough) {
    GameControler first;
    // Built before the first write, so the values it reports later can't have been picked up
    // during construction.
    GameControler second;
    first.SetCurrentLevel(4);
    first.SetCoinCount(120);
    first.SetHighScore(33);
    first.SetTutorialPassed(true);
    EXPECT_EQ(store.GetInt("CurrentLevel"), 4);
    EXPECT_EQ(store.GetInt("CoinCount"), 120);
    EXPECT_EQ(store.GetInt("HighScore"), 33);
    EXPECT_EQ(store.GetInt("TutorialPassed"), 1);
    EXPECT_EQ(second.CurrentLevel(), 4);
    EXPECT_EQ(second.CoinCount(), 120);
    EXPECT_EQ(second.HighScore(), 33);
    EXPECT_TRUE(second.TutorialPassed());

    // Direct writes after `first` has set the same keys: a getter that returned a remembered 120
    // or true would fail here.
    store.SetInt("CoinCount", 7);
    store.SetInt("TutorialPassed", 0);
    EXPECT_EQ(first.CoinCount(), 7);
    EXPECT_FALSE(first.TutorialPassed());
}

TEST_F(GameControlerTest, CoinCountAcceptsAnyValue) {
    GameControler game;
    game.SetCoinCount(-15);
    EXPECT_EQ(game.CoinCount(), -15);
    EXPECT_EQ(store.GetInt("CoinCount"), -15);
}

TEST_F(GameControlerTest, ScoreRaisesTheStoredHighScoreOnlyWhenBeaten) {
    struct Case {
        int score;
        int highScoreAfter;
        int extraWrites;
    };
    // With 12 stored, a score of 10 is lower and 12 only ties, so neither writes. 15 beats it,
    // costs exactly one write and becomes the new high score.
    const Case cases[] = {{10, 12, 0}, {12, 12, 0}, {15, 15, 1}};
    for (const Case& c : cases) {
        store.SetInt("HighScore", 12);
        // Taken after the high score is planted, so the difference covers just the constructor and
        // SetScore.
        const int writesBefore = store.Writes();
        GameControler game;
        game.SetScore(c.score);
        EXPECT_EQ(game.Score(), c.score);
        EXPECT_EQ(store.GetInt("HighScore"), c.highScoreAfter) << "score " << c.score;
        EXPECT_EQ(store.Writes() - writesBefore, c.extraWrites) << "score " << c.score;
        EXPECT_FALSE(store.HasKey("Score"));
    }
}

TEST_F(GameControlerTest, ScoreOnEmptyStoreCreatesHighScoreOnlyWhenPositive) {
    GameControler game;
    // A missing high score counts as 0, which a score of 0 doesn't beat, so no key appears. The 3
    // that follows does beat it.
    game.SetScore(0);
    EXPECT_FALSE(store.HasKey("HighScore"));
    game.SetScore(3);
    EXPECT_EQ(store.GetInt("HighScore"), 3);
}

TEST(GameControlerPhaseTest, GameStartedNeedsStartAndNoStopFlag) {
    struct Case {
        bool start, over, complete, pause, preComplete, preOver, postStart;
        bool started;
    };
    // Columns follow the field order of Case. Cases 2 to 4 each add one blocking flag to a started
    // game. Case 5 sets both pre-phases and the post-start flag and play still counts as started;
    // case 6 sets the same three without the start flag, and they can't replace it.
    const Case cases[] = {
        {false, false, false, false, false, false, false, false},
        {true, false, false, false, false, false, false, true},
        {true, true, false, false, false, false, false, false},
        {true, false, true, false, false, false, false, false},
        {true, false, false, true, false, false, false, false},
        {true, false, false, false, true, true, true, true},
        {false, false, false, false, true, true, true, false},
    };
    // There is no fixture here, so the test installs its own store before it builds the first
    // object.
    testsupport::ScopedStateStore scoped;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A new object for each row keeps flags of the previous row from leaking into this one.
        GameControler game;
        game.SetGameStart(c.start);
        game.SetGameOver(c.over);
        game.SetLevelComplete(c.complete);
        game.SetPause(c.pause);
        game.SetPreLevelComplete(c.preComplete);
        game.SetPreGameOver(c.preOver);
        game.SetPostStart(c.postStart);
        EXPECT_EQ(game.GameStarted(), c.started) << "case " << i;
    }
}

}  // namespace
}  // namespace game
