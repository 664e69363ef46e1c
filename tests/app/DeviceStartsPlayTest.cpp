// A finger and the mouse each start a level through the device input, as on a phone and a desktop.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "gameplay/GamePlayControler.h"
#include "platform/input/Input.h"
#include "platform/sdl/DeviceInputSource.h"
#include "state/GameControler.h"
#include "support/GameplayFixture.h"

namespace {

// Builds a press or release as an SDL event, sends it through SDL's own queue and hands whatever
// comes out to the DeviceInputSource that feeds the engine. The suite starts SDL video once for
// both parameter values, and the test skips when that start failed.
SDL_Event Press(bool finger, bool down, int width, int height) {
    SDL_Event e{};
    if (finger) {
        e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.touchId = 3;
        e.tfinger.fingerId = 1;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.7f;
    } else {
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        // Mouse positions are in pixels, while SDL gives finger positions as fractions from 0 to
        // 1, so both kinds press the same spot. Multiplying first matters in integers: a height of
        // 1000 gives 700, whereas 7 / 10 alone would be 0.
        e.button.x = width / 2;
        e.button.y = height * 7 / 10;
    }
    return e;
}

class DeviceStartsPlay : public ::testing::TestWithParam<bool> {
  protected:
    static void SetUpTestSuite() {
        // Must come before the init below, which is when SDL reads the variable to choose its
        // video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ready_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    static void TearDownTestSuite() {
        if (ready_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    static inline bool ready_ = false;
};

TEST_P(DeviceStartsPlay, TheFirstPressStartsTheRun) {
    if (!ready_) {
        GTEST_SKIP() << "SDL video (offscreen) does not start: " << SDL_GetError();
    }
    const bool finger = GetParam();
    testsupport::GameplayFixture world;
    const int width = world.engine.ScreenWidth();
    const int height = world.engine.ScreenHeight();
    auto device = std::make_shared<platform::DeviceInputSource>();
    device->SetSizes(width, height, width, height);
    world.engine.GetInput().SetSource(device);
    world.Load();
    world.Step(5);

    auto* bootstrap = world.engine.FindObjectOfType<game::GamePlayControler>();
    ASSERT_NE(bootstrap, nullptr);
    ASSERT_FALSE(bootstrap->gameControler->GameStart());

    // Drops events left from starting up, so the loop feeds the device only what arrives from here
    // on.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (bool down : {true, false}) {
        SDL_Event e = Press(finger, down, width, height);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event out;
        while (SDL_PollEvent(&out)) {
            device->HandleEvent(out);
        }
        // One step after each event puts the press and the release in separate frames.
        world.Step();
    }
    EXPECT_TRUE(bootstrap->gameControler->GameStart()) << (finger ? "finger" : "mouse");
}

INSTANTIATE_TEST_SUITE_P(FingerAndMouse, DeviceStartsPlay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Finger" : "Mouse";
                         });

}  // namespace
