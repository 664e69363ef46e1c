// Rules both devices keep. The null device runs on the frame steps it is given; the OpenAL device
// (on OpenAL Soft's "No Output" driver) mixes on its own clock, so its steps are waited out.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/audio/AudioTestClips.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/openal/OpenAlAudioDevice.h"

namespace platform {
namespace {

// A backend supplies Make() and a nested Clock with Advance and Elapsed, which is all the fixture
// uses. The Clock must be default-constructible and assignable, because the fixture holds one by
// value and a test restarts it with clock = {}.
struct NullBackend {
    static std::unique_ptr<AudioDevice> Make() { return std::make_unique<NullAudioDevice>(); }
    // The null device's time is the steps it was given.
    class Clock {
      public:
        // The step is counted whether or not a voice is sounding, so Elapsed is exact device time:
        // ten steps of 0.01 give 0.1 s.
        void Advance(AudioDevice& device, double seconds) {
            device.Update(seconds);
            given_ += seconds;
        }
        double Elapsed() const { return given_; }

      private:
        double given_ = 0.0;
    };
};

struct OpenAlBackend {
    static std::unique_ptr<AudioDevice> Make() {
        // This has to happen before the device is opened, because OpenAL Soft reads its driver
        // list only once per process. The last argument, 1, replaces a value already set in the
        // environment.
        setenv("ALSOFT_DRIVERS", "null", 1);
        return OpenAlAudioDevice::Open();
    }
    // OpenAL mixes on the wall clock, and a loaded machine oversleeps or pauses the test between
    // steps, so what the mixer played is the wall time since the clock started.
    class Clock {
      public:
        // The mixer runs during the sleep, and Update then gets the nominal step even if the sleep
        // took longer. That is why Elapsed reads the clock instead of adding up the steps.
        void Advance(AudioDevice& device, double seconds) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            device.Update(seconds);
        }
        double Elapsed() const {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        }

      private:
        std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    };
};

// Each test gets its own device with one voice that has no clip yet. The tests reach the members
// through this-> because the base class depends on the template parameter.
template <typename Backend>
class AudioDeviceContract : public ::testing::Test {
  protected:
    void SetUp() override {
        device = Backend::Make();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // dereference a null device.
        ASSERT_NE(device, nullptr) << "OpenAL's null driver did not open";
        voice = device->CreateVoice();
        ASSERT_NE(voice, kNoVoice);
    }
    void Advance(double seconds) { clock.Advance(*device, seconds); }
    // Seconds since the clock started (before the voice was played) until the voice stops, in
    // steps of 10 ms, giving up after limit.
    double AdvanceUntilStopped(double limit) {
        // Reaching the limit also ends the loop, and the returned time alone does not tell the two
        // endings apart, so callers check IsPlaying afterwards.
        while (device->IsPlaying(voice) && clock.Elapsed() < limit)
            Advance(0.01);
        return clock.Elapsed();
    }

    std::unique_ptr<AudioDevice> device;
    VoiceId voice = kNoVoice;
    // The OpenAL clock starts when the fixture is constructed, before SetUp opens the device. A
    // test that measures playing time has to restart it first.
    typename Backend::Clock clock;
};

using Backends = ::testing::Types<NullBackend, OpenAlBackend>;
class BackendNames {
  public:
    // GoogleTest calls this with each type of the list to name its suite. Any type but NullBackend
    // comes out as OpenAl, so a third backend needs its own case here.
    template <typename T>
    static std::string GetName(int) {
        return std::is_same<T, NullBackend>::value ? "Null" : "OpenAl";
    }
};
TYPED_TEST_SUITE(AudioDeviceContract, Backends, BackendNames);

TYPED_TEST(AudioDeviceContract, AVoiceWithoutAPlayableClipDoesNotStart) {
    this->device->Play(this->voice);
    EXPECT_FALSE(this->device->IsPlaying(this->voice));
    // The first Play had no clip at all; this one has a clip with a valid rate but no samples, so
    // there is still nothing to play.
    this->device->SetClip(this->voice,
                          std::make_shared<const AudioClip>("empty", 44100, std::vector<float>{}));
    this->device->Play(this->voice);
    EXPECT_FALSE(this->device->IsPlaying(this->voice));
}

TYPED_TEST(AudioDeviceContract, PlaysUntilItsClipEndsOrItIsStopped) {
    this->device->SetClip(this->voice, audio_test::ToneClip(0.1, 22050));
    // Restarted before Play, so the time spent opening the device is left out and the measured
    // time can only be longer than the playback, not shorter.
    this->clock = {};
    this->device->Play(this->voice);
    EXPECT_TRUE(this->device->IsPlaying(this->voice));
    const double elapsed = this->AdvanceUntilStopped(3.0);
    EXPECT_FALSE(this->device->IsPlaying(this->voice)) << "still playing after 3 s";
    // The clip lasts 0.1 s (2205 samples at 22050 Hz), and 10 ms of slack is allowed below that.
    // There is no tight upper bound, because a loaded machine may notice the end late.
    EXPECT_GE(elapsed, 0.09);

    this->device->Play(this->voice);
    this->device->Stop(this->voice);
    EXPECT_FALSE(this->device->IsPlaying(this->voice));
}

TYPED_TEST(AudioDeviceContract, LoopingKeepsPlayingUntilStopped) {
    this->device->SetClip(this->voice, audio_test::ToneClip(0.05, 22050));
    this->device->SetLoop(this->voice, true);
    this->device->Play(this->voice);
    // Six times the length of the 0.05 s clip, so without looping the voice would have stopped by
    // now.
    this->Advance(0.3);
    EXPECT_TRUE(this->device->IsPlaying(this->voice));
    this->device->Stop(this->voice);
    EXPECT_FALSE(this->device->IsPlaying(this->voice));
}

TYPED_TEST(AudioDeviceContract, SettingAClipStopsTheVoice) {
    this->device->SetClip(this->voice, audio_test::ToneClip(1.0, 22050));
    this->device->Play(this->voice);
    // The new clip is as long and as playable as the old one, so the voice stops because of the
    // SetClip call itself and not because the clip cannot be played.
    this->device->SetClip(this->voice, audio_test::ToneClip(1.0, 22050));
    EXPECT_FALSE(this->device->IsPlaying(this->voice));
}

TYPED_TEST(AudioDeviceContract, PausedVoicesStillCountAsPlayingAndGoOnWhenResumed) {
    this->device->SetClip(this->voice, audio_test::ToneClip(0.1, 22050));
    this->device->Play(this->voice);
    this->device->PauseAll();
    // Made and started during the pause, to show that the pause also holds voices that were not
    // playing when it began.
    const VoiceId startedWhilePaused = this->device->CreateVoice();
    this->device->SetClip(startedWhilePaused, audio_test::ToneClip(0.1, 22050));
    this->device->Play(startedWhilePaused);
    // Three times the clip length: had the pause not held, both voices would have finished before
    // the checks below.
    this->Advance(0.3);
    EXPECT_TRUE(this->device->Paused());
    EXPECT_TRUE(this->device->IsPlaying(this->voice));
    EXPECT_TRUE(this->device->IsPlaying(startedWhilePaused));

    this->device->ResumeAll();
    // The clock was not restarted in this test, so the 3 s limit includes the time spent paused.
    this->AdvanceUntilStopped(3.0);
    EXPECT_FALSE(this->device->IsPlaying(this->voice));
    EXPECT_FALSE(this->device->IsPlaying(startedWhilePaused));
}

TYPED_TEST(AudioDeviceContract, ManyVoicesShareOneClipAndOutliveIt) {
    std::vector<VoiceId> voices;
    {
        // The test's own reference goes away at the end of this scope. The voices can only go on
        // playing if the device keeps the clip alive for them.
        const AudioClipPtr shared = audio_test::ToneClip(0.5, 22050);
        for (int i = 0; i < 8; ++i) {
            voices.push_back(this->device->CreateVoice());
            this->device->SetClip(voices.back(), shared);
            this->device->SetSpatialBlend(voices.back(), 0.8f);
            this->device->SetVoicePosition(voices.back(), glm::vec3(i, 0.0f, 2.0f));
            this->device->Play(voices.back());
        }
    }
    for (VoiceId each : voices) {
        EXPECT_TRUE(this->device->IsPlaying(each));
    }
    for (VoiceId each : voices) {
        // The voices are destroyed without being stopped first, and asking about a destroyed id
        // must simply answer false.
        this->device->DestroyVoice(each);
        EXPECT_FALSE(this->device->IsPlaying(each));
    }
}

}  // namespace
}  // namespace platform
