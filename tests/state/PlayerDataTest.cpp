/*
 * Covers player values that are persisted under their own keys, plus two that stay in memory.
 * Construction fills the store: a key that is missing or holds zero gets its default, and other
 * values are left alone. After that, getters and setters go straight to the store, so two objects
 * see each other's changes. The combined object data is assembled from both sources when it is
 * asked for. Tables of keys and member pointers let one loop run the same checks on each persisted
 * value.
 */
#include "state/PlayerData.h"

#include <gtest/gtest.h>

#include "support/StateStore.h"

namespace game {
namespace {

class PlayerDataTest : public ::testing::Test {
  protected:
    testsupport::ScopedStateStore scoped;
    testsupport::CountingStore& store = scoped.store;
};

// One persisted float: its key, its default and the accessor pair as member pointers, which a loop
// calls on whichever object it is given. Key and accessor names can differ, as with
// "PlayerMinSpeed" and MinRunSpeed.
struct FloatKey {
    const char* key;
    float defaultValue;
    float (PlayerData::*get)() const;
    void (PlayerData::*set)(float);
};

const FloatKey kFloatKeys[] = {
    {"PlayerHealth", 50.0f, &PlayerData::Health, &PlayerData::SetHealth},
    {"PlayerMinSpeed", 3.0f, &PlayerData::MinRunSpeed, &PlayerData::SetMinRunSpeed},
    {"PlayerMaxSpeed", 6.0f, &PlayerData::MaxRunSpeed, &PlayerData::SetMaxRunSpeed},
    {"CatchMagnitude", 5.0f, &PlayerData::CatchMagnitude, &PlayerData::SetCatchMagnitude},
    {"PlayerThrowSpeed", 1500.0f, &PlayerData::ThrowSpeed, &PlayerData::SetThrowSpeed},
};

struct IntKey {
    const char* key;
    int defaultValue;
    int (PlayerData::*get)() const;
    void (PlayerData::*set)(int);
};

const IntKey kIntKeys[] = {
    {"ArrowCount", 1, &PlayerData::Arrowcount, &PlayerData::SetArrowcount},
    {"FireIndex", 0, &PlayerData::FireIndex, &PlayerData::SetFireIndex},
};

TEST_F(PlayerDataTest, ConstructionOnEmptyStoreWritesEveryDefaultBack) {
    PlayerData data;
    // Five float keys and two integer keys. A new persisted value changes this total and the one
    // in the in-memory test below.
    EXPECT_EQ(store.KeyCount(), 7u);
    for (const FloatKey& k : kFloatKeys) {
        ASSERT_TRUE(store.HoldsFloat(k.key)) << k.key;
        EXPECT_EQ(store.GetFloat(k.key), k.defaultValue) << k.key;
        EXPECT_EQ((data.*k.get)(), k.defaultValue) << k.key;
    }
    for (const IntKey& k : kIntKeys) {
        ASSERT_TRUE(store.HasKey(k.key)) << k.key;
        // HasKey doesn't tell the types apart, so this makes sure the value was written as an
        // integer.
        EXPECT_FALSE(store.HoldsFloat(k.key)) << k.key;
        EXPECT_EQ(store.GetInt(k.key), k.defaultValue) << k.key;
    }
}

TEST_F(PlayerDataTest, StoredZeroIsReplacedAndStoredValueStands) {
    store.SetFloat("PlayerMinSpeed", 0.0f);
    store.SetFloat("PlayerMaxSpeed", 8.5f);
    store.SetInt("FireIndex", 2);
    // A stored zero is treated like a missing value, so ArrowCount comes back as its default of 1,
    // while the 2 in FireIndex stands.
    store.SetInt("ArrowCount", 0);
    PlayerData data;
    EXPECT_EQ(store.GetFloat("PlayerMinSpeed"), 3.0f);
    EXPECT_EQ(store.GetFloat("PlayerMaxSpeed"), 8.5f);
    EXPECT_EQ(store.GetInt("FireIndex"), 2);
    EXPECT_EQ(store.GetInt("ArrowCount"), 1);
    EXPECT_EQ(data.FireIndex(), 2);
}

TEST_F(PlayerDataTest, PersistedValuesReadAndWriteThrough) {
    PlayerData data;
    PlayerData other;
    for (const FloatKey& k : kFloatKeys) {
        (data.*k.set)(12.25f);
        // 12.25 and -1.5 have exact binary forms, which allows comparing for equality instead of
        // within a tolerance.
        EXPECT_EQ(store.GetFloat(k.key), 12.25f) << k.key;
        EXPECT_EQ((other.*k.get)(), 12.25f) << k.key;
        store.SetFloat(k.key, -1.5f);
        EXPECT_EQ((data.*k.get)(), -1.5f) << k.key;
    }
    for (const IntKey& k : kIntKeys) {
        (data.*k.set)(9);
        EXPECT_EQ(store.GetInt(k.key), 9) << k.key;
        EXPECT_EQ((other.*k.get)(), 9) << k.key;
        store.SetInt(k.key, 4);
        EXPECT_EQ((data.*k.get)(), 4) << k.key;
    }
}

TEST_F(PlayerDataTest, ThrowTimeAndJumpOffsetStayInMemory) {
    PlayerData data;
    // Counted after construction, because the constructor itself writes the defaults.
    const int writesBefore = store.Writes();
    data.SetThrowTime(0.4f);
    data.SetJumpOffset(1.2f);
    EXPECT_EQ(data.ThrowTime(), 0.4f);
    EXPECT_EQ(data.JumpOffset(), 1.2f);
    EXPECT_EQ(store.Writes(), writesBefore);
    EXPECT_EQ(store.KeyCount(), 7u);
}

TEST_F(PlayerDataTest, ObjectDataOfAFreshObjectHoldsTheDefaults) {
    PlayerData data;
    const ObjectData o = data.PlayerObjectData();
    EXPECT_EQ(o.health, 50.0f);
    // Throw time and jump offset have no key and start at zero in a new object, unlike the other
    // fields, which come from stored defaults.
    EXPECT_EQ(o.throwTime, 0.0f);
    EXPECT_EQ(o.catchMagitude, 5.0f);
    EXPECT_EQ(o.minRunSpeed, 3.0f);
    EXPECT_EQ(o.maxRunSpeed, 6.0f);
    EXPECT_EQ(o.throwForce, 1500.0f);
    EXPECT_EQ(o.jumpOffset, 0.0f);
}

TEST_F(PlayerDataTest, ObjectDataReadsTheStoreAndTheMemoryValues) {
    PlayerData data;
    data.SetThrowTime(0.25f);
    data.SetJumpOffset(2.0f);
    // Written after construction and past the setters, so the 20 and 900 below can only appear if
    // the store is read when the object data is built.
    store.SetFloat("PlayerHealth", 20.0f);
    store.SetFloat("PlayerThrowSpeed", 900.0f);
    const ObjectData o = data.PlayerObjectData();
    EXPECT_EQ(o.health, 20.0f);
    EXPECT_EQ(o.throwTime, 0.25f);
    EXPECT_EQ(o.throwForce, 900.0f);
    EXPECT_EQ(o.jumpOffset, 2.0f);
}

}  // namespace
}  // namespace game
