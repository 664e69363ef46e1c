/*
 * Checks which device CreateAudioDevice returns: OpenAL when its null driver can be opened,
 * otherwise the null device along with a single log message. The second case runs in a child
 * process, which reports its result through its exit code and a line on stderr.
 */
#include "platform/audio/CreateAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioTestClips.h"
#include "platform/audio/openal/OpenAlAudioDevice.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr const char* kSilentMessage = "no audio device, running silently";

TEST(CreateAudioDevice, OpensOpenAlOnItsNullDriver) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Capturing starts before the device is made, so messages logged while it opens are seen.
    Log::Capture log;
    const std::unique_ptr<AudioDevice> device = CreateAudioDevice();
    EXPECT_EQ(device->BackendName(), "OpenAL");
    EXPECT_TRUE(device->Audible());
    EXPECT_FALSE(static_cast<OpenAlAudioDevice&>(*device).DeviceName().empty());
    EXPECT_FALSE(log.Contains(kSilentMessage));
}

// OpenAL reads its driver list once per process, so the run without any driver happens in a
// fresh child process.
TEST(CreateAudioDeviceDeathTest, WithoutAnyDeviceRunsSilentlyAndSaysSoOnce) {
    // This style runs the test binary again for the child instead of only forking, so the child
    // does not inherit an OpenAL that has already read its drivers.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must both exit with 0 and print silent-ok. It joins all its conditions into one
    // flag, since the parent sees only those two signs.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            Log::Capture log;
            const std::unique_ptr<AudioDevice> device = CreateAudioDevice();
            const VoiceId voice = device->CreateVoice();
            device->SetClip(voice, audio_test::ToneClip(0.5));
            device->Play(voice);
            const bool ok = device->BackendName() == "null" && !device->Audible() &&
                            device->IsPlaying(voice) && log.Messages().size() == 1 &&
                            log.Messages()[0].text == kSilentMessage &&
                            log.Count(LogLevel::Error) == 0;
            std::fprintf(stderr, ok ? "silent-ok\n" : "unexpected\n");
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "silent-ok");
}

}  // namespace
}  // namespace platform
