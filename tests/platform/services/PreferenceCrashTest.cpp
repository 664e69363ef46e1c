// A process killed at any moment while saving preferences must leave a file that loads and holds
// everything saved by the frames that had ended.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/FilePreferenceStore.h"
#include "support/TempDir.h"

namespace platform {
namespace {

constexpr int kKeysPerFrame = 4;

std::string FrameKey(int frame, int slot) {
    return "k" + std::to_string(frame) + "_" + std::to_string(slot);
}

int FrameValue(int frame, int slot) {
    return frame * kKeysPerFrame + slot;
}

// The child plays frames: it changes keys, flushes at the end of the frame and then reports the
// frame as ended through the pipe.
[[noreturn]] void PlayFramesUntilKilled(const std::string& dataDir, int reportFd) {
    FilePreferenceStore store(dataDir);
    for (int frame = 1; frame < 1000000; ++frame) {
        for (int slot = 0; slot < kKeysPerFrame; ++slot) {
            store.SetInt(FrameKey(frame, slot), FrameValue(frame, slot));
        }
        store.SetFloat("f" + std::to_string(frame), static_cast<float>(frame) + 0.1f);
        store.SetInt("last", frame);
        store.Flush();
        if (::write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) {
            ::_exit(2);
        }
    }
    ::_exit(0);
}

bool ReadFrame(int fd, int& frame) {
    return ::read(fd, &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame);
}

TEST(PreferenceCrashTest, KillAtAnyMomentLeavesEveryEndedFrameOnFile) {
    std::random_device device;
    const unsigned seed = device();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testing::TempDir dir;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);

        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            PlayFramesUntilKilled(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Let it run a random number of frames, then kill it somewhere inside a later frame.
        const int framesToWait = std::uniform_int_distribution<int>(1, 30)(random);
        int lastEnded = 0;
        for (int frame = 0; lastEnded < framesToWait && ReadFrame(pipeFds[0], frame);) {
            lastEnded = frame;
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: status " << status;
        // Frames reported before the kill ended too.
        for (int frame = 0; ReadFrame(pipeFds[0], frame);) {
            lastEnded = frame;
        }
        ::close(pipeFds[0]);
        ASSERT_GE(lastEnded, framesToWait);

        Log::Capture log;
        FilePreferenceStore reloaded(dir.Path());
        ASSERT_EQ(log.Count(LogLevel::Warning), 0u) << "the file after the kill does not load";
        EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.corrupt-1")));
        EXPECT_GE(reloaded.GetInt("last"), lastEnded);
        int missing = 0;
        for (int frame = 1; frame <= lastEnded; ++frame) {
            for (int slot = 0; slot < kKeysPerFrame; ++slot) {
                missing +=
                    reloaded.GetInt(FrameKey(frame, slot)) == FrameValue(frame, slot) ? 0 : 1;
            }
            float expected = static_cast<float>(frame) + 0.1f;
            missing += reloaded.GetFloat("f" + std::to_string(frame)) == expected ? 0 : 1;
        }
        EXPECT_EQ(missing, 0) << "values lost from " << lastEnded << " ended frames";
    }
}

}  // namespace
}  // namespace platform
