/*
 * Runs SoundControler inside a real Engine, with an in-memory preference store and a
 * NullAudioDevice whose voices can be inspected. A table of SoundsScript entries goes in through
 * AddComponent, which gives the entries their sources at once; the first engine step then sets up
 * settings and the static instance. From there a request by name passes the stored sound switch,
 * if it is a play, and reaches the entry's AudioSource and its device voice. Tests read the
 * outcome at either end. The store is reached through a global pointer in StaticMethods, so it
 * must be set before a player runs and cleared afterwards.
 */
#include "feedback/SoundControler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "feedback/GameSounds.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "state/Constants.h"
#include "state/StaticMethods.h"

namespace game {
namespace {

// At this step length 30 steps are about half a second and 60 about one second, which is how the
// loops below choose their counts.
constexpr double kFrame = 1.0 / 60.0;

// Builds a constant, non-zero signal at 1000 samples per second, so 2.0 seconds gives 2000
// samples. Only the duration matters to these tests.
platform::AudioClipPtr ClipOfSeconds(const char* name, double seconds) {
    constexpr int kRate = 1000;
    return std::make_shared<platform::AudioClip>(
        name, kRate, std::vector<float>(static_cast<size_t>(seconds * kRate), 0.25f));
}

SoundsScript Entry(const char* name, float volume = 1.0f, float pitch = 1.0f, bool loop = false) {
    SoundsScript entry;
    entry.name = name;
    // Two seconds is long enough to be still playing after 30 steps, and short enough to have run
    // out after 300 unless it loops.
    entry.clip = ClipOfSeconds(name, 2.0);
    entry.volume = volume;
    entry.pitch = pitch;
    entry.loop = loop;
    return entry;
}

class SoundControlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StaticMethods::SetStore(&store);
        engine.GetServices().audio = &audio;
    }
    // The store is a member of the fixture, so the global pointer has to be cleared before the
    // fixture is destroyed or it would dangle into the next test.
    void TearDown() override { StaticMethods::SetStore(nullptr); }

    // A player on its own object, past its first frame.
    SoundControler& StartedPlayer(std::vector<SoundsScript> table) {
        SoundControler& player = CreatedPlayer(std::move(table));
        // This step is what makes the player usable: a play requested before it is dropped.
        engine.Step(kFrame);
        return player;
    }
    SoundControler& CreatedPlayer(std::vector<SoundsScript> table) {
        return *engine.CreateObject("Sounds").AddComponent<SoundControler>(std::move(table));
    }
    // The index is the entry's position in the table passed at creation. An index past the end
    // throws from at() instead of reading stray memory.
    static platform::AudioSource& Source(SoundControler& player, size_t index) {
        return *player.sounds.at(index).source;
    }

    platform::MemoryPreferenceStore store;
    platform::NullAudioDevice audio;
    platform::Engine engine;  // after the device: the engine releases its voices first
};

TEST_F(SoundControlerTest, CreationGivesEveryEntryItsOwnSourceWithItsSettings) {
    SoundControler& player = CreatedPlayer({Entry("Tap", 0.7f, 1.3f, true), Entry("Hit", 0.4f)});

    auto sources = player.Owner().GetComponents<platform::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    // Collects handles both before and after playing. Exactly two in the end means the entries
    // differ and keep their handles: a shared voice would leave one, and handles replaced on play
    // would add more.
    std::set<platform::VoiceId> voices;
    for (size_t i = 0; i < player.sounds.size(); ++i) {
        const SoundsScript& entry = player.sounds[i];
        ASSERT_TRUE(entry.source) << entry.name;
        EXPECT_EQ(entry.source.Get(), sources[i]) << entry.name;
        EXPECT_EQ(entry.source->Clip(), entry.clip) << entry.name;
        EXPECT_FLOAT_EQ(entry.source->Volume(), entry.volume) << entry.name;
        EXPECT_FLOAT_EQ(entry.source->Pitch(), entry.pitch) << entry.name;
        EXPECT_EQ(entry.source->Loop(), entry.loop) << entry.name;
        EXPECT_FALSE(entry.source->IsPlaying()) << entry.name;
        voices.insert(entry.source->Voice());
    }
    engine.Step(kFrame);
    player.PlaySound("Tap", 1.0f);
    player.PlaySound("Hit", 1.0f);
    for (const SoundsScript& entry : player.sounds) {
        voices.insert(entry.source->Voice());
    }
    EXPECT_EQ(voices.size(), 2u) << "the entries share a voice";
}

TEST_F(SoundControlerTest, OnlyAnEntryNamedTouchSoundIsPlainStereo) {
    struct Case {
        const char* name;
        float blend;
    };
    // The near misses show that the match is on the whole name and on case: "Touch" and
    // "touchsound" both get the 0.8 blend.
    const Case cases[] = {
        {"TouchSound", 0.0f}, {"Touch", 0.8f}, {"Tap", 0.8f}, {"touchsound", 0.8f}};
    std::vector<SoundsScript> table;
    for (const Case& c : cases) {
        table.push_back(Entry(c.name));
    }
    SoundControler& player = CreatedPlayer(std::move(table));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FLOAT_EQ(Source(player, i).SpatialBlend(), cases[i].blend) << cases[i].name;
    }
}

TEST_F(SoundControlerTest, FirstFrameRecordsInstanceCreatesSettingsAndSurvivesLoads) {
    engine.Scenes().Register("Brimvale", [](platform::SceneBuild&) {});
    SoundControler& player = CreatedPlayer({Entry("Tap")});
    EXPECT_EQ(player.settings, nullptr);
    // The instance is static and the fixture doesn't reset it, so this asks only that it isn't the
    // new player yet.
    EXPECT_NE(SoundControler::instance.Get(), &player);

    engine.Step(kFrame);
    EXPECT_EQ(SoundControler::instance.Get(), &player);
    ASSERT_NE(player.settings, nullptr);
    EXPECT_TRUE(player.settings->SoundStatus());

    EXPECT_TRUE(engine.Scenes().LoadScene("Brimvale"));
    engine.Step(kFrame);
    engine.Step(kFrame);
    ASSERT_TRUE(SoundControler::instance);
    // The player's object has moved to the persistent scene, which is why it and its source
    // outlive the load.
    EXPECT_EQ(player.Owner().GetScene(), &engine.Scenes().PersistentScene());
    ASSERT_TRUE(player.sounds[0].source);
    player.PlaySound("Tap", 1.0f);
    EXPECT_TRUE(Source(player, 0).IsPlaying());
}

TEST_F(SoundControlerTest, TheLastPlayerToStartIsTheInstance) {
    SoundControler& first = StartedPlayer({Entry("Tap")});
    SoundControler& second = StartedPlayer({Entry("Tap")});
    EXPECT_EQ(SoundControler::instance.Get(), &second);
    // Both players are still alive here. The later one takes over the static instance, but each
    // holds a settings object of its own.
    EXPECT_NE(first.settings, second.settings);
}

TEST_F(SoundControlerTest, PlayIsGatedByTheStoredSoundSwitch) {
    struct Case {
        const char* label;
        bool hasKey;
        int stored;
        bool plays;
    };
    const Case cases[] = {
        {"missing key reads as on", false, 0, true},
        {"stored 1", true, 1, true},
        {"stored 0", true, 0, false},
        {"stored 2 is not 0", true, 2, true},
    };
    SoundControler& player = StartedPlayer({Entry("Touch")});
    for (const Case& c : cases) {
        // One player serves all the rows, so each row first removes the key left by the previous
        // one.
        store.Delete(Constants::s_strSoundStatusDataString);
        if (c.hasKey) {
            store.SetInt(Constants::s_strSoundStatusDataString, c.stored);
        }
        // Without this stop, the sound started by the "stored 1" row would still be playing in the
        // "stored 0" row and fail it, since turning the switch off doesn't silence a running
        // sound.
        player.StopSound("Touch");
        player.PlaySound("Touch", 1.0f);
        EXPECT_EQ(Source(player, 0).IsPlaying(), c.plays) << c.label;
    }
}

TEST_F(SoundControlerTest, SwitchReadEveryTimeAndOffLeavesPlayingSoundsToStopAndPitch) {
    SoundControler& player = StartedPlayer({Entry("Tap"), Entry("Loop", 1.0f, 1.0f, true)});
    player.PlaySound("Tap", 1.0f);
    player.PlaySound("Loop", 1.0f);
    player.settings->SetSoundStatus(false);
    // 300 steps are 5 seconds, more than twice the clip's length, so the second entry can still be
    // playing only because it loops.
    for (int i = 0; i < 300; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_TRUE(Source(player, 1).IsPlaying()) << "a loop goes on after the switch is turned off";

    player.StopSound("Loop");
    EXPECT_FALSE(Source(player, 1).IsPlaying()) << "stop ignores the switch";
    player.PlaySound("Loop", 1.0f);
    EXPECT_FALSE(Source(player, 1).IsPlaying());

    player.ChangePitch("Loop", 1.5f);
    EXPECT_FLOAT_EQ(Source(player, 1).Pitch(), 1.5f) << "pitch ignores the switch";

    // Writes to the store directly, past the settings object, so a value cached there would make
    // the next play fail.
    store.SetInt(Constants::s_strSoundStatusDataString, 1);
    player.PlaySound("Loop", 1.0f);
    EXPECT_TRUE(Source(player, 1).IsPlaying()) << "the switch is read from the store each time";
}

TEST_F(SoundControlerTest, StopSoundStillStopsWhileTheSwitchIsOff) {
    SoundControler& player = StartedPlayer({Entry("Tap")});
    player.PlaySound("Tap", 1.0f);
    store.SetInt(Constants::s_strSoundStatusDataString, 0);
    player.StopSound("Tap");
    EXPECT_FALSE(Source(player, 0).IsPlaying());
}

TEST_F(SoundControlerTest, PlayDoesNotRestartAPlayingSoundButStopThenPlayDoes) {
    SoundControler& player = StartedPlayer({Entry("Tap")});
    // Taken before the first play and used to the end, which relies on the source keeping one
    // voice through play and stop.
    const platform::VoiceId voice = Source(player, 0).Voice();
    player.PlaySound("Tap", 1.0f);
    for (int i = 0; i < 30; ++i) {
        engine.Step(kFrame);
    }
    const double halfway = audio.PlaybackTime(Source(player, 0).Voice());
    // 30 steps should give about 0.5 seconds; the lower bound leaves room for how the start falls
    // within a frame.
    ASSERT_GT(halfway, 0.4);

    player.PlaySound("Tap", 1.0f);
    // No step runs between the two readings, so the time must match exactly; a restart would have
    // put it back to 0.
    EXPECT_DOUBLE_EQ(audio.PlaybackTime(voice), halfway) << "a second play restarted it";

    player.StopSound("Tap");
    player.PlaySound("Tap", 1.0f);
    EXPECT_TRUE(Source(player, 0).IsPlaying());
    EXPECT_DOUBLE_EQ(audio.PlaybackTime(voice), 0.0) << "stop then play starts from the top";
}

TEST_F(SoundControlerTest, PlayVolumeReplacesTheConfiguredVolumeUntilTheNextPlay) {
    SoundControler& player = StartedPlayer({Entry("Tap", 1.0f)});
    const platform::VoiceId voice = Source(player, 0).Voice();
    player.PlaySound("Tap", 0.5f);
    EXPECT_FLOAT_EQ(audio.Settings(Source(player, 0).Voice())->volume, 0.5f);

    player.PlaySound("Tap", 0.2f);
    // The whole request is ignored while the sound plays, its volume included: 0.5 stays and 0.2
    // is lost.
    EXPECT_FLOAT_EQ(audio.Settings(voice)->volume, 0.5f) << "a play while playing changed volume";

    player.StopSound("Tap");
    // Stopping doesn't bring back the configured 1.0; the source keeps the last volume it was
    // played with.
    EXPECT_FLOAT_EQ(Source(player, 0).Volume(), 0.5f);
    player.PlaySound("Tap", 1.0f);
    EXPECT_FLOAT_EQ(audio.Settings(voice)->volume, 1.0f);
}

TEST_F(SoundControlerTest, ADuplicatedNameOnlyEverReachesTheFirstEntry) {
    // Both entries get a source, but lookup by name ends at the first match. Play, stop, play
    // again and pitch are all tried, so that a stopped first entry doesn't let the second one
    // through.
    SoundControler& player = StartedPlayer({Entry("Hit"), Entry("Hit")});
    player.PlaySound("Hit", 1.0f);
    player.StopSound("Hit");
    player.PlaySound("Hit", 1.0f);
    player.ChangePitch("Hit", 2.0f);
    EXPECT_TRUE(Source(player, 0).IsPlaying());
    EXPECT_FLOAT_EQ(Source(player, 0).Pitch(), 2.0f);
    EXPECT_FALSE(Source(player, 1).IsPlaying());
    EXPECT_FLOAT_EQ(Source(player, 1).Pitch(), 1.0f);
}

TEST_F(SoundControlerTest, NamesWithoutAnEntryDoNothing) {
    SoundControler& player = StartedPlayer({Entry("Tap")});
    player.PlaySound("Tap", 1.0f);
    // These differ from "Tap" by case, by a trailing space or altogether. The real entry is left
    // playing at pitch 1 so that a loose match would show up as a stop or a pitch of 3.
    for (const char* name : {"tap", "Tap ", "", "Missing"}) {
        player.PlaySound(name, 1.0f);
        player.StopSound(name);
        player.ChangePitch(name, 3.0f);
    }
    EXPECT_TRUE(Source(player, 0).IsPlaying());
    EXPECT_FLOAT_EQ(Source(player, 0).Pitch(), 1.0f);
}

TEST_F(SoundControlerTest, ChangePitchStaysAcrossPlaysAndSetsTheVoice) {
    SoundControler& player = StartedPlayer({Entry("Jump")});
    // Set before the first play, so the value has to be held by the source and then handed to the
    // voice when it starts.
    player.ChangePitch("Jump", 0.5f);
    player.PlaySound("Jump", 1.0f);
    player.StopSound("Jump");
    player.PlaySound("Jump", 1.0f);
    EXPECT_FLOAT_EQ(Source(player, 0).Pitch(), 0.5f);
    EXPECT_FLOAT_EQ(audio.Settings(Source(player, 0).Voice())->pitch, 0.5f);
}

TEST_F(SoundControlerTest, ASoundPlayedAloneIsSilentWhileItStillPlays) {
    // "Hit" and "Touch" are played without a stop first, so a repeat inside the clip is lost.
    SoundControler& game = StartedPlayer(GameSoundTable());
    game.PlaySound(Constants::s_strHit, 1.0f);
    // Index 4 is "Hit", the last entry of GameSoundTable().
    const platform::VoiceId voice = Source(game, 4).Voice();
    engine.Step(kFrame);
    const double played = audio.PlaybackTime(voice);
    game.PlaySound(Constants::s_strHit, 1.0f);
    EXPECT_DOUBLE_EQ(audio.PlaybackTime(voice), played);
    // Together with the earlier step this is just over one second, so the "Hit" clip has to stay
    // shorter than that.
    for (int i = 0; i < 60; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_FALSE(Source(game, 4).IsPlaying()) << "the clip ends by itself";
    game.PlaySound(Constants::s_strHit, 1.0f);
    EXPECT_TRUE(Source(game, 4).IsPlaying());
}

TEST_F(SoundControlerTest, PlayBeforeTheFirstFrameIsDropped) {
    // Uses CreatedPlayer without a step: the source already exists, but settings is still null.
    SoundControler& player = CreatedPlayer({Entry("Tap")});
    player.PlaySound("Tap", 1.0f);
    EXPECT_FALSE(Source(player, 0).IsPlaying());
}

TEST(SoundControlerWithoutDeviceTest, RequestsKeepStateAndNeverPlay) {
    platform::MemoryPreferenceStore store;
    StaticMethods::SetStore(&store);
    {
        // The engine lives in an inner block so that it and the player are gone before the store
        // pointer is cleared. Its audio service is left unset, which is the case under test.
        platform::Engine engine;
        auto* player = engine.CreateObject("Sounds").AddComponent<SoundControler>(GameSoundTable());
        engine.Step(kFrame);
        player->PlaySound("Tap", 0.5f);
        player->ChangePitch("Tap", 1.2f);
        player->StopSound("Tap");
        engine.Step(kFrame);
        // Index 1 is "Tap". The requested volume and pitch are held by the source itself, so they
        // can be read back with no voice playing.
        platform::AudioSource& tap = *player->sounds[1].source;
        EXPECT_FALSE(tap.IsPlaying());
        EXPECT_FLOAT_EQ(tap.Volume(), 0.5f);
        EXPECT_FLOAT_EQ(tap.Pitch(), 1.2f);
    }
    StaticMethods::SetStore(nullptr);
}

TEST(GameSoundsTest, TableHoldsTheFiveRequestedNamesWithClips) {
    // The order is part of the check, because tests above pick "Tap" and "Hit" by their positions
    // 1 and 4.
    const std::vector<std::string> expected = {"Touch", "Tap", "Jump", "GetBonus", "Hit"};
    std::vector<SoundsScript> table = GameSoundTable();
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].name, expected[i]);
        ASSERT_NE(table[i].clip, nullptr) << table[i].name;
        EXPECT_GT(table[i].clip->SampleCount(), 0u) << table[i].name;
        EXPECT_FALSE(table[i].loop) << table[i].name;
    }
}

}  // namespace
}  // namespace game
