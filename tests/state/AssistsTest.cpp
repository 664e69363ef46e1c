/*
 * Drives the assist flags through their static functions and checks the result both through the
 * getters and under the raw keys of an in-memory store. The fixture installs that store before
 * each test, since the flags have no object of their own to carry it. A flag that was never set
 * reads as false, and a set one is kept as the integer 1.
 */
#include "state/Assists.h"

#include <gtest/gtest.h>

#include "platform/services/MemoryPreferenceStore.h"
#include "state/StaticMethods.h"

namespace {

class AssistsTest : public ::testing::Test {
  protected:
    // The static access holds a pointer to this member, so TearDown clears it before the store is
    // destroyed.
    void SetUp() override { game::StaticMethods::SetStore(&store); }
    void TearDown() override { game::StaticMethods::SetStore(nullptr); }
    platform::MemoryPreferenceStore store;
};

TEST_F(AssistsTest, AnEmptyStoreHasNoSymbolsAndEveryHintToShow) {
    EXPECT_FALSE(game::Assists::ColourBlind());
    EXPECT_FALSE(game::Assists::HintDone(game::Hint::Fire));
    EXPECT_FALSE(game::Assists::HintDone(game::Hint::WrongColour));
    EXPECT_FALSE(store.HasKey(game::Assists::s_strColourBlindDataString))
        << "reading writes nothing";
}

TEST_F(AssistsTest, EachFlagHasAKeyOfItsOwn) {
    game::Assists::SetHintDone(game::Hint::WrongColour);
    EXPECT_TRUE(game::Assists::HintDone(game::Hint::WrongColour));
    EXPECT_FALSE(game::Assists::HintDone(game::Hint::Fire));
    EXPECT_EQ(store.GetInt(game::Assists::s_strHintWrongColourDataString), 1);

    game::Assists::SetColourBlind(true);
    EXPECT_EQ(store.GetInt(game::Assists::s_strColourBlindDataString), 1);
    game::Assists::SetColourBlind(false);
    EXPECT_EQ(store.GetInt(game::Assists::s_strColourBlindDataString), 0);
    EXPECT_FALSE(game::Assists::ColourBlind());
}

}  // namespace
