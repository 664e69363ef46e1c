// The window loop in this process on SDL's offscreen driver: focus loss suspends game time and
// sound, closing ends the run, F12 and --screenshot write pictures.

#include "platform/desktop/DesktopLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/KeepGlDriversLoaded.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Counts pauses and resumes on the way to a null device.
class PauseSpy : public AudioDevice {
  public:
    std::string BackendName() const override { return inner.BackendName(); }
    bool Audible() const override { return false; }
    VoiceId CreateVoice() override { return inner.CreateVoice(); }
    void DestroyVoice(VoiceId v) override { inner.DestroyVoice(v); }
    void SetClip(VoiceId v, AudioClipPtr c) override { inner.SetClip(v, std::move(c)); }
    void Play(VoiceId v) override { inner.Play(v); }
    void Stop(VoiceId v) override { inner.Stop(v); }
    bool IsPlaying(VoiceId v) const override { return inner.IsPlaying(v); }
    double PlaybackTime(VoiceId v) const override { return inner.PlaybackTime(v); }
    void SetVolume(VoiceId v, float x) override { inner.SetVolume(v, x); }
    void SetPitch(VoiceId v, float x) override { inner.SetPitch(v, x); }
    void SetLoop(VoiceId v, bool x) override { inner.SetLoop(v, x); }
    void SetSpatialBlend(VoiceId v, float x) override { inner.SetSpatialBlend(v, x); }
    void SetVoicePosition(VoiceId v, const glm::vec3& p) override { inner.SetVoicePosition(v, p); }
    void SetListener(const ListenerPose& p) override { inner.SetListener(p); }
    void PauseAll() override {
        ++pauses;
        inner.PauseAll();
    }
    void ResumeAll() override {
        ++resumes;
        inner.ResumeAll();
    }
    bool Paused() const override { return inner.Paused(); }
    void Update(double dt) override { inner.Update(dt); }

    NullAudioDevice inner;
    int pauses = 0;
    int resumes = 0;
};

// Runs a callback on a given frame, from inside the frame (as a game component would).
class OnFrame : public Component {
  public:
    OnFrame(long frame, std::function<void()> action) : frame_(frame), action_(std::move(action)) {}
    void OnUpdate() override {
        if (GetTime().frameCount == frame_) {
            action_();
        }
    }

  private:
    long frame_;
    std::function<void()> action_;
};

void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

class WindowLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
            GTEST_SKIP() << SDL_GetError();
        }
        options.width = 180;
        options.height = 320;
        options.dataDir = dir.Path();
        options.audio = &audio;
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS); }

    WindowResult Run() {
        WindowResult result = RunWindow(engine, options);
        if (!result.opened) {
            skipped = true;
        }
        return result;
    }

    Engine engine{{.seed = 1, .screenWidth = 180, .screenHeight = 320}};
    PauseSpy audio;
    testing::TempDir dir;
    WindowOptions options;
    bool skipped = false;
};

TEST_F(WindowLoopTest, LosingFocusSuspendsGameTimeAndSoundUntilItComesBack) {
    double timeBefore = 0;
    engine.CreateObject("Focus").AddComponent<OnFrame>(10, [&] {
        timeBefore = engine.GetTime().time;
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        // Focus comes back a while later, from another thread, as a window manager's would.
        SDL_AddTimer(
            120,
            [](Uint32, void*) -> Uint32 {
                PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
                return 0;
            },
            nullptr);
    });
    double timeAfter = 0;
    engine.CreateObject("Back").AddComponent<OnFrame>(11, [&] {
        timeAfter = engine.GetTime().time;
        EXPECT_FALSE(audio.Paused()) << "sound is back with the first frame after the return";
    });
    options.frames = 12;
    Log::Capture log;
    WindowResult result = Run();
    if (skipped) {
        GTEST_SKIP() << "no window: " << result.error;
    }
    EXPECT_EQ(result.frames, 12);
    EXPECT_EQ(audio.pauses, 1);
    EXPECT_EQ(audio.resumes, 1);
    EXPECT_LT(timeAfter - timeBefore, 0.1) << "the time away does not count as game time";
    EXPECT_TRUE(log.Contains("game suspended at frame 10"));
}

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheRun) {
    engine.CreateObject("Close").AddComponent<OnFrame>(5, [] {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    });
    WindowResult result = Run();  // no frame limit: only the close ends it
    if (skipped) {
        GTEST_SKIP() << "no window: " << result.error;
    }
    EXPECT_EQ(result.frames, 5);
}

TEST_F(WindowLoopTest, F12AndTheScreenshotFlagWritePictures) {
    engine.CreateObject("Key").AddComponent<OnFrame>(3, [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F12;
        SDL_PushEvent(&e);
    });
    options.screenshotFile = dir.File("flag.png");
    options.screenshotFrame = 8;
    WindowResult result = Run();
    if (skipped) {
        GTEST_SKIP() << "no window: " << result.error;
    }
    EXPECT_EQ(result.frames, 8) << "the run ends with the captured frame";
    EXPECT_FALSE(result.screenshotFailed);
    EXPECT_TRUE(std::filesystem::exists(dir.File("flag.png")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("screenshot-frame-4.png")))
        << "F12 in frame 3 captures the next frame into the data folder";
}

}  // namespace
}  // namespace platform
