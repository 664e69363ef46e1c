/*
 * Pins down the null device's timing and settings by feeding it frames of 1/60 s and reading back
 * IsPlaying, PlaybackTime and Settings. The fixture gives each test one voice with a 0.5 s clip,
 * not yet playing, so at pitch 1 it ends on the 30th frame after Play. Time moves only through
 * Update, so even ten seconds of frames need no waiting.
 */
#include "platform/audio/NullAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioTestClips.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class NullAudioDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        voice = device.CreateVoice();
        device.SetClip(voice, audio_test::ToneClip(0.5));
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            device.Update(kFrame);
        }
    }

    NullAudioDevice device;
    VoiceId voice = kNoVoice;
};

// One row of the timing table. Both frame counts are measured from Play, so the second includes
// the first.
struct TimingCase {
    const char* what;
    float pitch;
    bool loop;
    int framesStillPlaying;  // the voice still plays after this many frames ...
    int framesStopped;       // ... and has stopped after this many (-1: never)
};

// GoogleTest finds this by argument-dependent lookup to print a case, so it must stay in the same
// namespace as TimingCase.
void PrintTo(const TimingCase& timing, std::ostream* out) {
    *out << timing.what;
}

class NullAudioDeviceTiming : public NullAudioDeviceTest,
                              public ::testing::WithParamInterface<TimingCase> {};

TEST_P(NullAudioDeviceTiming, PlaysForClipLengthOverPitch) {
    const TimingCase& timing = GetParam();
    // The clip position moves by the step times the pitch: at pitch 2, 14 frames reach about 0.47
    // s and the 15th reaches 0.5 s.
    device.SetPitch(voice, timing.pitch);
    device.SetLoop(voice, timing.loop);
    device.Play(voice);
    RunFrames(timing.framesStillPlaying);
    EXPECT_TRUE(device.IsPlaying(voice));
    if (timing.framesStopped >= 0) {
        // The first frames have already been run, so only the difference is added, which is a
        // single frame in the table's cases.
        RunFrames(timing.framesStopped - timing.framesStillPlaying);
        EXPECT_FALSE(device.IsPlaying(voice));
        EXPECT_EQ(device.PlaybackTime(voice), 0.0);
    }
}

// The clip is 0.5 s: 30 frames at 60 fps (the sum of 30 float steps falls just short of 0.5).
INSTANTIATE_TEST_SUITE_P(
    Cases, NullAudioDeviceTiming,
    ::testing::Values(TimingCase{"pitch 1 plays its length", 1.0f, false, 29, 30},
                      TimingCase{"pitch 2 halves it", 2.0f, false, 14, 15},
                      TimingCase{"pitch 0.5 doubles it", 0.5f, false, 59, 60},
                      TimingCase{"looping keeps playing", 1.0f, true, 600, -1}));

TEST_F(NullAudioDeviceTest, LoopingWrapsItsPlaybackTime) {
    device.SetLoop(voice, true);
    device.Play(voice);
    RunFrames(45);
    // 45 frames are 0.75 s, which is one full pass of 0.5 s plus 0.25 s into the next.
    EXPECT_NEAR(device.PlaybackTime(voice), 0.25, 1e-6);
}

TEST_F(NullAudioDeviceTest, StopEndsItAndPlayStartsOverFromTheBeginning) {
    device.Play(voice);
    RunFrames(10);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));

    device.Play(voice);
    RunFrames(20);
    device.Play(voice);  // restarts even while playing
    EXPECT_EQ(device.PlaybackTime(voice), 0.0);
    // Together with the 20 frames before the restart this makes 49, well past the clip's 30, so
    // the voice can only be playing if the restart really went back to 0.
    RunFrames(29);
    EXPECT_TRUE(device.IsPlaying(voice));
    RunFrames(1);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullAudioDeviceTest, PauseFreezesTimingAndResumeCarriesOn) {
    device.Play(voice);
    RunFrames(10);
    const double before = device.PlaybackTime(voice);
    device.PauseAll();
    RunFrames(600);
    EXPECT_TRUE(device.IsPlaying(voice));
    // Compared exactly, because a paused voice must not move at all, not even by a rounding error.
    EXPECT_EQ(device.PlaybackTime(voice), before);

    device.ResumeAll();
    // 10 frames before the pause and 19 after it make 29, and the next one ends the clip. The 600
    // paused frames count for nothing.
    RunFrames(19);
    EXPECT_TRUE(device.IsPlaying(voice));
    RunFrames(1);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullAudioDeviceTest, AVoiceStartedWhilePausedWaitsForResume) {
    device.PauseAll();
    device.Play(voice);
    // Ten seconds, twenty times the clip's length, pass without using any of it up.
    RunFrames(600);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.ResumeAll();
    RunFrames(30);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullAudioDeviceTest, ABadTimeStepDoesNotCorruptTiming) {
    device.Play(voice);
    // An infinite step would otherwise end the clip at once, and a NaN would spoil the position
    // for all later steps. The position must still be exactly 0 after all four.
    for (double bad : {-1.0, 0.0, double(NAN), double(INFINITY)}) {
        device.Update(bad);
    }
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_EQ(device.PlaybackTime(voice), 0.0);
}

TEST_F(NullAudioDeviceTest, SettingsAreClampedAndNaNIsIgnored) {
    struct Case {
        float volume, pitch, blend;
        float expectVolume, expectPitch, expectBlend;
    };
    // The rows run in order on the same voice, and the NaN row expects what the row before it left
    // behind, so the last two must stay together.
    const Case cases[] = {
        {0.5f, 1.5f, 0.8f, 0.5f, 1.5f, 0.8f},
        {2.0f, 100.0f, 3.0f, 1.0f, AudioDevice::kMaxPitch, 1.0f},
        {-1.0f, -2.0f, -0.5f, 0.0f, AudioDevice::kMinPitch, 0.0f},
        {NAN, NAN, NAN, 0.0f, AudioDevice::kMinPitch, 0.0f},  // keeps the previous row's values
    };
    for (const Case& c : cases) {
        device.SetVolume(voice, c.volume);
        device.SetPitch(voice, c.pitch);
        device.SetSpatialBlend(voice, c.blend);
        const VoiceSettings* settings = device.Settings(voice);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->volume, c.expectVolume);
        EXPECT_EQ(settings->pitch, c.expectPitch);
        EXPECT_EQ(settings->spatialBlend, c.expectBlend);
    }
}

TEST_F(NullAudioDeviceTest, UnknownAndDestroyedVoicesAreIgnored) {
    device.Play(voice);
    device.DestroyVoice(voice);
    // Created straight after the destruction, when a device that recycles ids would be most likely
    // to hand out the old one.
    const VoiceId fresh = device.CreateVoice();
    EXPECT_NE(fresh, voice) << "ids are never reused";
    // Three kinds of id without a voice: one that was destroyed, the reserved kNoVoice, and one
    // that was never given out. Every call on them must do nothing.
    for (VoiceId stale : {voice, kNoVoice, VoiceId{999}}) {
        device.SetClip(stale, audio_test::ToneClip(0.1));
        device.SetVolume(stale, 0.5f);
        device.Play(stale);
        EXPECT_FALSE(device.IsPlaying(stale));
        EXPECT_EQ(device.Settings(stale), nullptr);
        device.Stop(stale);
        device.DestroyVoice(stale);
    }
    EXPECT_FALSE(device.IsPlaying(fresh));
}

}  // namespace
}  // namespace platform
