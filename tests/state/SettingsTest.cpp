/*
 * Tests two on/off switches that live in the store and default to on. A missing key reads as on
 * and is not created by reading, so switching off has to leave an explicit 0 behind. Both switches
 * go through the same loops by way of member pointers, and their state is checked through the
 * getter and under the raw key.
 */
#include "state/Settings.h"

#include <gtest/gtest.h>

#include "support/StateStore.h"

namespace game {
namespace {

struct Switch {
    const char* key;
    bool (Settings::*get)() const;
    void (Settings::*set)(bool);
};

const Switch kSwitches[] = {
    {"SoundStatus", &Settings::SoundStatus, &Settings::SetSoundStatus},
    {"HapticStatus", &Settings::HapticStatus, &Settings::SetHapticStatus},
};

class SettingsTest : public ::testing::Test {
  protected:
    testsupport::ScopedStateStore scoped;
    testsupport::CountingStore& store = scoped.store;
};

TEST_F(SettingsTest, MissingSwitchReadsOnWithoutCreatingAKey) {
    Settings settings;
    for (const Switch& s : kSwitches) {
        // Read twice, so that a first read which changed the outcome of the next one would be
        // caught.
        EXPECT_TRUE((settings.*s.get)()) << s.key;
        EXPECT_TRUE((settings.*s.get)()) << s.key;
    }
    EXPECT_EQ(store.KeyCount(), 0u);
    EXPECT_EQ(store.Writes(), 0);
}

TEST_F(SettingsTest, SwitchedOffStaysOffAcrossARestart) {
    for (const Switch& s : kSwitches) {
        {
            Settings settings;
            (settings.*s.set)(false);
            // The key must exist, since a missing one would read as on again after a restart.
            EXPECT_TRUE(store.HasKey(s.key));
            EXPECT_EQ(store.GetInt(s.key), 0) << s.key;
            EXPECT_FALSE((settings.*s.get)()) << s.key;
        }
        // A second object on the same store plays the part of the restarted program.
        Settings afterRestart;
        EXPECT_FALSE((afterRestart.*s.get)()) << s.key;
        (afterRestart.*s.set)(true);
        EXPECT_EQ(store.GetInt(s.key), 1) << s.key;
    }
}

TEST_F(SettingsTest, StoredValueIsReadOnEveryGet) {
    Settings settings;
    for (const Switch& s : kSwitches) {
        struct Case {
            int stored;
            bool reads;
        };
        // Zero is the one value here that reads as off; 2 and -1 read as on just like 1.
        for (const Case c : {Case{2, true}, Case{0, false}, Case{-1, true}, Case{1, true}}) {
            store.SetInt(s.key, c.stored);
            EXPECT_EQ((settings.*s.get)(), c.reads) << s.key << " = " << c.stored;
        }
        // With the key gone the same object returns to the default, so it keeps no copy of the
        // last value.
        store.DeleteKey(s.key);
        EXPECT_TRUE((settings.*s.get)()) << s.key << " deleted";
    }
}

TEST_F(SettingsTest, ConstructionTouchesNothing) {
    Settings settings;
    EXPECT_EQ(store.Writes(), 0);
}

}  // namespace
}  // namespace game
