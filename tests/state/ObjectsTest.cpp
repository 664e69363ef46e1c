/*
 * Exercises a selection and a set of unlocks that share one category name as key prefix. The
 * selected index is stored under the bare name, and each unlock under the name, an underscore and
 * the index. Asking for an index returns it and makes it the selection if it is unlocked;
 * otherwise the current selection comes back.
 */
#include "state/Objects.h"

#include <gtest/gtest.h>

#include "state/Constants.h"
#include "support/StateStore.h"

namespace game {
namespace {

class ObjectsTest : public ::testing::Test {
  protected:
    testsupport::ScopedStateStore scoped;
    testsupport::CountingStore& store = scoped.store;
};

TEST_F(ObjectsTest, EmptyStoreSelectsObjectZeroWithoutWriting) {
    Objects objects(Constants::s_strPlayerObjectDataString);
    EXPECT_EQ(objects.ObjectIndex(), 0);
    EXPECT_FALSE(objects.ObjectUnlocked(0));
    EXPECT_EQ(objects.GetObjectIndex(0), 0);
    EXPECT_EQ(store.Writes(), 0);
}

TEST_F(ObjectsTest, UnlockKeyIsCategoryUnderscoreDecimalIndex) {
    struct Case {
        int index;
        const char* key;
    };
    // The index is appended without padding and keeps its sign, so 12 gives "PlayerObject_12" and
    // -2 gives "PlayerObject_-2".
    const Case cases[] = {{0, "PlayerObject_0"},
                          {3, "PlayerObject_3"},
                          {12, "PlayerObject_12"},
                          {-2, "PlayerObject_-2"}};
    Objects objects("PlayerObject");
    for (const Case& c : cases) {
        objects.SetUnlockObject(c.index);
        EXPECT_EQ(store.GetInt(c.key), 1) << c.key;
        EXPECT_TRUE(objects.ObjectUnlocked(c.index)) << c.key;
    }
    // One key per unlock and no more: unlocking doesn't touch the selection key.
    EXPECT_EQ(store.KeyCount(), std::size(cases));
}

TEST_F(ObjectsTest, LockedObjectCannotBeSelected) {
    Objects objects("BallObject");
    // Setting the index directly skips the unlock check, as 1 was not unlocked before.
    objects.SetObjectIndex(1);
    const int writesBefore = store.Writes();

    // Object 2 is locked, so the request falls back to the selected 1 and must not write.
    EXPECT_EQ(objects.GetObjectIndex(2), 1);
    EXPECT_EQ(store.Writes(), writesBefore);

    objects.SetUnlockObject(2);
    EXPECT_EQ(objects.GetObjectIndex(2), 2);
    EXPECT_EQ(store.GetInt("BallObject"), 2);
    EXPECT_EQ(objects.ObjectIndex(), 2);
}

TEST_F(ObjectsTest, CurrentSelectionIsReturnedEvenWhenLocked) {
    Objects objects("ObjectOne");
    objects.SetObjectIndex(5);
    EXPECT_FALSE(objects.ObjectUnlocked(5));
    EXPECT_EQ(objects.GetObjectIndex(5), 5);
}

TEST_F(ObjectsTest, PresenceAloneMeansUnlocked) {
    // The stored value is 0 on purpose: the existence of the key decides, not its content.
    store.SetInt("ObjectTwo_4", 0);
    Objects objects("ObjectTwo");
    EXPECT_TRUE(objects.ObjectUnlocked(4));
    EXPECT_EQ(objects.GetObjectIndex(4), 4);
}

TEST_F(ObjectsTest, CategoriesAndInstancesShareOnlyTheStore) {
    Objects players("PlayerObject");
    Objects balls("BallObject");
    players.SetUnlockObject(1);
    EXPECT_FALSE(balls.ObjectUnlocked(1));
    players.SetObjectIndex(1);
    EXPECT_EQ(balls.ObjectIndex(), 0);

    Objects playersAgain("PlayerObject");
    EXPECT_TRUE(playersAgain.ObjectUnlocked(1));
    EXPECT_EQ(playersAgain.ObjectIndex(), 1);
}

}  // namespace
}  // namespace game
