// The player's progress through the real file store with the game's own keys: what a damaged,
// oversized or out-of-range file still gives back, and what a save writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/FilePreferenceStore.h"
#include "state/GameControler.h"
#include "state/KnownPreferences.h"
#include "state/PlayerData.h"
#include "state/StaticMethods.h"
#include "support/TempDir.h"

namespace game {
namespace {

using platform::FilePreferenceStore;
using platform::Log;
using platform::LogLevel;
using platform::testing::ReadFile;
using platform::testing::TempDir;
using platform::testing::WriteFile;

class SavedProgress : public ::testing::Test {
  protected:
    ~SavedProgress() override { StaticMethods::SetStore(nullptr); }

    // Opens the folder as the game does and puts the store behind the game state.
    FilePreferenceStore& Open() {
        StaticMethods::SetStore(nullptr);
        store.reset();
        store = std::make_unique<FilePreferenceStore>(dir.Path(), KnownPreferences());
        StaticMethods::SetStore(store.get());
        return *store;
    }
    std::string PrefsPath() const { return dir.File("prefs.json"); }

    TempDir dir;
    std::unique_ptr<FilePreferenceStore> store;
};

// `count` keys the game does not use, as ints members.
std::string UnknownMembers(int count) {
    std::string members;
    for (int i = 0; i < count; ++i) {
        members += ",\"Unused" + std::to_string(i) + "\":" + std::to_string(i);
    }
    return members;
}

const std::string kProgress = R"("CurrentLevel":7,"CoinCount":900)";

struct DamagedCase {
    const char* name;
    std::string contents;
    const char* problem;  // in the message, with the file's name and what was dropped
    const char* dropped;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedProgress : public SavedProgress, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedProgress, KeepsTheLevelAndCoinsInOneMessageAndSetsTheFileAside) {
    const DamagedCase& c = GetParam();
    WriteFile(PrefsPath(), c.contents);
    Log::Capture log;
    Open();
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    const std::string message = log.Messages()[0].text;
    EXPECT_NE(message.find(PrefsPath()), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    EXPECT_NE(message.find("prefs.json.corrupt-1"), std::string::npos) << message;
    EXPECT_NE(message.find("recovered CoinCount, CurrentLevel"), std::string::npos) << message;
    EXPECT_NE(message.find(c.dropped), std::string::npos) << message;
    EXPECT_EQ(ReadFile(PrefsPath() + ".corrupt-1"), c.contents) << "the original bytes are kept";

    GameControler state;
    EXPECT_EQ(state.CurrentLevel(), 7);
    EXPECT_EQ(state.CoinCount(), 900);

    // Saved at once, as a sound file that the next start reads without a word.
    store->Flush();
    EXPECT_FALSE(store->HasUnsavedChanges());
    Log::Capture again;
    Open();
    EXPECT_EQ(again.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(GameControler().CurrentLevel(), 7);
    EXPECT_EQ(GameControler().CoinCount(), 900);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedProgress,
    ::testing::Values(
        // 100,000 keys more than the game uses make the file twice the size limit.
        DamagedCase{"Oversized",
                    "{\"version\":1,\"ints\":{" + kProgress + UnknownMembers(100000) + "}}",
                    "too large", "100000 keys the game does not use"},
        DamagedCase{"UnknownKeyOfTheWrongType",
                    "{\"version\":1,\"ints\":{" + kProgress + ",\"Junk\":1.5}}", "Junk",
                    "1 key the game does not use"},
        DamagedCase{"FloatsNull", "{\"version\":1,\"ints\":{" + kProgress + "},\"floats\":null}",
                    "\"floats\"", "recovered"},
        DamagedCase{"IntsTwice",
                    "{\"version\":1,\"ints\":{" + kProgress + "},\"ints\":{\"FireIndex\":1}}",
                    "given twice", "recovered"},
        DamagedCase{"CutShort",
                    "{\"version\":1,\"ints\":{" + kProgress + ",\"HighScore\":12,\"Fire",
                    "not valid JSON", "recovered"},
        DamagedCase{"KnownKeyUnreadable",
                    "{\"version\":1,\"ints\":{" + kProgress + ",\"FireIndex\":\"two\"}}",
                    "FireIndex", "FireIndex could not be read"},
        DamagedCase{"OtherVersion", "{\"version\":2,\"ints\":{" + kProgress + "}}", "version",
                    "recovered"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST_F(SavedProgress, ValuesOutOfRangeAreBroughtIntoItWithOneMessage) {
    WriteFile(PrefsPath(),
              R"({"version":1,"ints":{"CurrentLevel":-5,"CoinCount":-100,"PlayerGender":7},)"
              R"("floats":{"PlayerMaxSpeed":-3.5,"PlayerMinSpeed":"NaN"}})");
    Log::Capture log;
    Open();
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    const std::string message = log.Messages()[0].text;
    for (const char* part : {"CurrentLevel -5 was set to 0", "CoinCount -100 was set to 0",
                             "PlayerGender 7 was set to 2", "PlayerMaxSpeed -3.5 was set to 0",
                             "PlayerMinSpeed holds NaN and was dropped"}) {
        EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
    }
    EXPECT_TRUE(std::filesystem::exists(PrefsPath())) << "a sound file is not set aside";
    GameControler state;
    EXPECT_EQ(state.CurrentLevel(), 1);
    EXPECT_EQ(state.CoinCount(), 0);
    PlayerData player;
    EXPECT_EQ(player.MinRunSpeed(), 3.0f) << "the default stands in for a refused value";
    EXPECT_EQ(player.MaxRunSpeed(), 6.0f);
}

TEST_F(SavedProgress, KnownKeysOfTheWrongTypeAreDroppedAndOthersKept) {
    WriteFile(PrefsPath(), R"({"version":1,"ints":{"Unused":3},"floats":{"CoinCount":9.5}})");
    Log::Capture log;
    Open();
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("CoinCount holds 9.5, not a whole number, and was dropped"))
        << log.Messages()[0].text;
    EXPECT_FALSE(store->HasKey("CoinCount"));
    EXPECT_EQ(store->GetInt("Unused"), 3) << "a sound file's other keys stay";
}

TEST_F(SavedProgress, WhatIsSavedAlwaysFitsTheReadersLimit) {
    // A compact file just under the limit, written with one key to a line, would be over it.
    std::string members = kProgress;
    int unused = 0;
    while (members.size() < platform::kPreferenceFileLimit - 1000) {
        members += ",\"Unused" + std::to_string(unused++) + "\":1";
    }
    WriteFile(PrefsPath(), "{\"version\":1,\"ints\":{" + members + "}}");
    {
        Log::Capture log;
        Open();
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        GameControler().SetCurrentLevel(9);
        store->Flush();
        EXPECT_FALSE(store->HasUnsavedChanges());
        EXPECT_LE(std::filesystem::file_size(PrefsPath()), platform::kPreferenceFileLimit);
    }
    // Past the limit even compact: the keys the game does not use are left out, said once.
    for (int i = 0; i < 20000; ++i) {
        store->SetInt("MoreUnused" + std::to_string(i), i);
    }
    {
        Log::Capture log;
        store->Flush();
        EXPECT_FALSE(store->HasUnsavedChanges());
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("the game does not use left out")) << log.Messages()[0].text;
        EXPECT_LE(std::filesystem::file_size(PrefsPath()), platform::kPreferenceFileLimit);
    }
    Log::Capture log;
    Open();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(GameControler().CurrentLevel(), 9);
    EXPECT_EQ(GameControler().CoinCount(), 900);
}

// A scene load writes every tuning value back unchanged; that must not undo an unsaved change
// made earlier in the same frame (the store once forgot it had one when a write changed nothing).
TEST_F(SavedProgress, RewritingEqualValuesKeepsAnEarlierUnsavedChange) {
    Open();
    PlayerData();  // the tuning values are stored
    store->Flush();
    GameControler().SetCoinCount(50);
    PlayerData();  // a skip's scene load, before the frame's save
    ASSERT_TRUE(store->HasUnsavedChanges());
    store->Flush();
    Open();
    EXPECT_EQ(GameControler().CoinCount(), 50);
}

}  // namespace
}  // namespace game
