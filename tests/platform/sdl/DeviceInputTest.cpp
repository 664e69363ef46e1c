// Device events through SDL's own queue into Input: the mouse and a finger are one pointer.

#include "platform/sdl/DeviceInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID touch = 7, SDL_FingerID finger = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

class DeviceInputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ready_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!ready_) {
            error_ = SDL_GetError();
        }
    }
    static void TearDownTestSuite() {
        if (ready_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    void SetUp() override {
        if (!ready_) {
            GTEST_SKIP() << "SDL video (offscreen) does not start: " << error_;
        }
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        device_ = std::make_shared<DeviceInputSource>();
        device_->SetSizes(kWidth, kHeight, kWidth, kHeight);
        engine_.GetInput().SetSource(device_);
    }

    // Pushes the events through SDL's queue, hands what comes out to the source, runs a frame.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (SDL_Event e : events) {
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        SDL_Event out;
        while (SDL_PollEvent(&out)) {
            device_->HandleEvent(out);
        }
        engine_.Step(1.0 / 60.0);
    }
    const Input& In() { return engine_.GetInput(); }

    static inline bool ready_ = false;
    static inline std::string error_;
    Engine engine_{{.seed = 1, .screenWidth = kWidth, .screenHeight = kHeight}};
    std::shared_ptr<DeviceInputSource> device_;
};

TEST_F(DeviceInputTest, AFingerAndTheLeftButtonEachPressThePrimaryPointer) {
    struct Case {
        const char* name;
        SDL_Event down;
        SDL_Event up;
        Vector2 expected;  // pixels, origin bottom left
    } cases[] = {
        {"finger",
         Finger(SDL_FINGERDOWN, 0.25f, 0.25f),
         Finger(SDL_FINGERUP, 0.25f, 0.25f),
         {45, 240}},
        {"mouse", Mouse(SDL_MOUSEBUTTONDOWN, 90, 80), Mouse(SDL_MOUSEBUTTONUP, 90, 80), {90, 240}},
    };
    for (const Case& c : cases) {
        Frame({c.down});
        EXPECT_TRUE(In().GetMouseButtonDown(0)) << c.name;
        EXPECT_TRUE(In().GetMouseButton(0)) << c.name;
        EXPECT_NEAR(In().MousePosition().x, c.expected.x, 0.5f) << c.name;
        EXPECT_NEAR(In().MousePosition().y, c.expected.y, 0.5f) << c.name;
        Frame({});
        EXPECT_FALSE(In().GetMouseButtonDown(0)) << c.name << ": down lasts one frame";
        EXPECT_TRUE(In().GetMouseButton(0)) << c.name;
        Frame({c.up});
        EXPECT_TRUE(In().GetMouseButtonUp(0)) << c.name;
        EXPECT_FALSE(In().GetMouseButton(0)) << c.name;
    }
}

TEST_F(DeviceInputTest, EventsMadeUpFromTheOtherKindAreIgnoredSoEachPressCountsOnce) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
           Finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_FALSE(In().GetMouseButtonDown(0));
    // A real touch with its made-up mouse twin: one press.
    Frame({Finger(SDL_FINGERDOWN, 0.5f, 0.5f),
           Mouse(SDL_MOUSEBUTTONDOWN, 90, 160, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(In().GetMouseButtonDown(0));
    Frame({Finger(SDL_FINGERUP, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 90, 160, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(In().GetMouseButtonUp(0));
    Frame({});
    EXPECT_FALSE(In().GetMouseButtonDown(0));
}

TEST_F(DeviceInputTest, WhileOnePointerIsDownTheOthersAreIgnored) {
    Frame({Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 7, 1)});
    ASSERT_TRUE(In().GetMouseButtonDown(0));
    Frame({Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 7, 2), Mouse(SDL_MOUSEBUTTONDOWN, 170, 300)});
    EXPECT_FALSE(In().GetMouseButtonDown(0));
    EXPECT_NEAR(In().MousePosition().x, 18, 0.5f) << "the second finger does not move it";
    Frame({Finger(SDL_FINGERUP, 0.9f, 0.9f, 7, 2), Mouse(SDL_MOUSEBUTTONUP, 170, 300)});
    EXPECT_TRUE(In().GetMouseButton(0)) << "the first finger still holds";
    Frame({Finger(SDL_FINGERMOTION, 0.5f, 0.1f, 7, 1)});
    EXPECT_NEAR(In().MousePosition().x, 90, 0.5f) << "the first finger drags";
    Frame({Finger(SDL_FINGERUP, 0.5f, 0.1f, 7, 1)});
    EXPECT_TRUE(In().GetMouseButtonUp(0));
}

// The finger that steers keeps steering whatever other fingers do; when it lifts while another
// is down, that one steers at once: the pointer goes up, then down where the other finger is.
TEST_F(DeviceInputTest, WhenThePointersFingerLiftsAFingerStillDownTakesOverAtOnce) {
    Frame({Finger(SDL_FINGERDOWN, 0.1f, 0.5f, 7, 1)});
    ASSERT_TRUE(In().GetMouseButtonDown(0));
    Frame({Finger(SDL_FINGERDOWN, 0.9f, 0.5f, 7, 3), Finger(SDL_FINGERUP, 0.9f, 0.5f, 7, 3)});
    Frame({Finger(SDL_FINGERDOWN, 0.8f, 0.5f, 7, 2), Finger(SDL_FINGERMOTION, 0.2f, 0.5f, 7, 1)});
    EXPECT_FALSE(In().GetMouseButtonUp(0)) << "a second finger's tap changes nothing";
    EXPECT_NEAR(In().MousePosition().x, 36, 0.5f) << "the first finger steers on";
    Frame({Finger(SDL_FINGERMOTION, 0.7f, 0.5f, 7, 2)});
    EXPECT_NEAR(In().MousePosition().x, 36, 0.5f) << "the second finger is not the pointer";

    Frame({Finger(SDL_FINGERUP, 0.2f, 0.5f, 7, 1)});
    EXPECT_TRUE(In().GetMouseButtonUp(0));
    Frame({});
    EXPECT_TRUE(In().GetMouseButtonDown(0)) << "the finger still down takes over";
    EXPECT_NEAR(In().MousePosition().x, 126, 0.5f);
    Frame({Finger(SDL_FINGERMOTION, 0.6f, 0.5f, 7, 2)});
    EXPECT_TRUE(In().GetMouseButton(0));
    EXPECT_NEAR(In().MousePosition().x, 108, 0.5f) << "and steers";
    Frame({Finger(SDL_FINGERUP, 0.6f, 0.5f, 7, 2)});
    EXPECT_TRUE(In().GetMouseButtonUp(0));
    Frame({});
    EXPECT_FALSE(In().GetMouseButton(0)) << "every finger is up";
    Frame({Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 7, 4)});
    EXPECT_TRUE(In().GetMouseButtonDown(0)) << "the next press is the pointer";
}

TEST_F(DeviceInputTest, TwoTapsWithinOneFrameAreNotMerged) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10),
           Mouse(SDL_MOUSEBUTTONDOWN, 20, 20), Mouse(SDL_MOUSEBUTTONUP, 20, 20)});
    EXPECT_TRUE(In().GetMouseButtonDown(0));
    EXPECT_TRUE(In().GetMouseButtonUp(0));
    Frame({});
    EXPECT_TRUE(In().GetMouseButtonDown(0)) << "the second tap arrives a frame later";
    EXPECT_NEAR(In().MousePosition().x, 20, 0.5f);
}

TEST_F(DeviceInputTest, ArrowsAndLettersSteerAndEscapeReachesTheGame) {
    Frame({KeyEvent(SDL_KEYDOWN, SDLK_RIGHT)});
    EXPECT_FLOAT_EQ(In().GetAxisRaw("Horizontal"), 1.0f);
    Frame({KeyEvent(SDL_KEYUP, SDLK_RIGHT), KeyEvent(SDL_KEYDOWN, SDLK_a)});
    EXPECT_FLOAT_EQ(In().GetAxisRaw("Horizontal"), -1.0f);
    Frame({KeyEvent(SDL_KEYUP, SDLK_a), KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_FLOAT_EQ(In().GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(In().GetKeyDown(Key::Escape));
    device_->ReleaseAll();
    Frame({});
    EXPECT_TRUE(In().GetKeyUp(Key::Escape)) << "focus loss lets go of held keys";
}

}  // namespace
}  // namespace platform
