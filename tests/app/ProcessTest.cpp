// The executable's window-side flags: screenshots without any display, and no sound device.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>

#include "app/GameProcess.h"
#include "support/TempDir.h"

namespace {

using app_test::GameRun;
using app_test::RunGameProcess;

// Matches may overlap, because the search resumes one character after the last hit: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// No --frames is given, so the summary's frame of 20 shows that taking the screenshot is what ends
// the run. Both display variables are removed from the child's environment, which forces drawing
// without a window system.
TEST(ProcessTest, ScreenshotWithoutAnyDisplayWritesThePngOfThatFrameAndStops) {
    platform::testing::TempDir dir;
    const std::string png = dir.File("shot.png");
    GameRun run =
        RunGameProcess({"--headless", "--seed", "4", "--data-dir", dir.Path(), "--screenshot", png,
                        "--at-frame", "20", "--width", "270", "--height", "480", "--summary"},
                       {"-u DISPLAY", "-u WAYLAND_DISPLAY"}, dir.Path());
    // Only this message together with a failing exit code counts as a machine without offscreen
    // GL. Another failure falls through to the exit code check below and fails the test.
    if (run.exitCode != 0 && run.err.find("cannot draw without a display") != std::string::npos) {
        GTEST_SKIP() << "no offscreen GL here: " << run.err;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Summary()["frame"], 20) << "the run ends with the captured frame";
    int width = 0, height = 0, channels = 0;
    // stbi_info reads the size from the image header without decoding pixels, and returns 1 only
    // for a file it recognises.
    ASSERT_EQ(stbi_info(png.c_str(), &width, &height, &channels), 1) << "not a PNG: " << png;
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 480);
    EXPECT_NE(run.err.find(png), std::string::npos) << "the log says where it went";
}

// Looks for light pixels in a fixed rectangle of the image, so the rectangle holds only for this
// 270 by 480 size and the present HUD layout. Change them together.
TEST(ProcessTest, HeadlessScreenshotShowsTheHudTexts) {
    platform::testing::TempDir dir;
    const std::string png = dir.File("shot.png");
    GameRun run =
        RunGameProcess({"--headless", "--seed", "4", "--data-dir", dir.Path(), "--screenshot", png,
                        "--at-frame", "40", "--width", "270", "--height", "480"},
                       {"-u DISPLAY", "-u WAYLAND_DISPLAY"}, dir.Path());
    if (run.exitCode != 0 && run.err.find("cannot draw without a display") != std::string::npos) {
        GTEST_SKIP() << "no offscreen GL here: " << run.err;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int width = 0, height = 0, channels = 0;
    // The last argument asks for 3 bytes per pixel whatever the file stores, and the index below
    // relies on that; channels receives the file's own count. The buffer belongs to the test until
    // stbi_image_free.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG: " << png;
    // The level pill at the top centre is dark; its "Level 1" is light.
    int light = 0;
    // Covers 17 rows of 70 columns, 1190 pixels, of which more than 40 must be light. Row 0 is the
    // top of the image.
    for (int y = 14; y < 31; ++y) {
        for (int x = 100; x < 170; ++x) {
            // Rows are packed without padding: for x 100, y 14 and a width of 270 the offset is
            // (14 * 270 + 100) * 3 = 11640.
            const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
            light += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    }
    stbi_image_free(pixels);
    EXPECT_GT(light, 40) << "no text in the level pill of " << png;
}

// Frame 20 can never come in a run of 10 frames. The flags are turned down with exit code 2 and no
// image is left behind.
TEST(ProcessTest, ScreenshotFrameAfterTheLastFrameIsRefused) {
    platform::testing::TempDir dir;
    GameRun run = RunGameProcess({"--headless", "--data-dir", dir.Path(), "--frames", "10",
                                  "--screenshot", dir.File("s.png"), "--at-frame", "20"},
                                 {"-u DISPLAY"}, dir.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--at-frame 20"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("s.png")));
}

// Each case gives one flag of the pair, and the message must name the flag that is absent.
TEST(ProcessTest, ScreenshotAndItsFrameAloneAreRefusedWithOneMessage) {
    platform::testing::TempDir dir;
    const struct {
        std::vector<std::string> flags;
        const char* mention;
    } cases[] = {
        {{"--screenshot", dir.File("s.png")}, "--at-frame"},
        {{"--at-frame", "20"}, "--screenshot"},
    };
    for (const auto& c : cases) {
        // Thirty frames leave room for frame 20, so the lone flag is the only thing to refuse, not
        // a capture frame out of range.
        std::vector<std::string> args = {"--headless", "--data-dir", dir.Path(), "--frames", "30"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        GameRun run = RunGameProcess(args, {"-u DISPLAY"}, dir.Path());
        EXPECT_EQ(run.exitCode, 2) << c.flags[0];
        EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
        // One newline in the whole error output means one message line, with no second complaint
        // or usage text after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("s.png")));
    }
}

TEST(ProcessTest, NoSoundDeviceInAWindowIsSaidOnceAndIsNoError) {
    platform::testing::TempDir dir;
    // No OpenAL backend at all: the device cannot open.
    GameRun run = RunGameProcess({"--frames", "20", "--data-dir", dir.Path(), "--summary"},
                                 {"DISPLAY=:jr-test", "SDL_VIDEODRIVER=offscreen",
                                  "ALSOFT_DRIVERS=no-such-driver", "SDL_AUDIODRIVER=dummy"},
                                 dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    if (run.err.find("window open") == std::string::npos) {
        GTEST_SKIP() << "no offscreen GL here: " << run.err;
    }
    // Exactly one match is required: none would hide the loss of sound from the user, and more
    // would mean the message repeats as frames go by.
    EXPECT_EQ(Count(run.err, "no audio device, running silently"), 1u) << run.err;
    EXPECT_EQ(run.Summary()["frame"], 20);
}

// With SDL_VIDEODRIVER removed, no offscreen driver can stand in for the display that cannot be
// reached. The run must still play its 5 frames and exit with 0.
TEST(ProcessTest, ADisplayOutOfReachRunsHeadlessInsteadOfAnInvisibleWindow) {
    platform::testing::TempDir dir;
    GameRun run = RunGameProcess({"--frames", "5", "--data-dir", dir.Path(), "--summary"},
                                 {"DISPLAY=:jr-no-such-display", "-u WAYLAND_DISPLAY",
                                  "-u SDL_VIDEODRIVER", "ALSOFT_DRIVERS=null"},
                                 dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("window open"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("running headless instead"), std::string::npos) << run.err;
    EXPECT_EQ(run.Summary()["frame"], 5);
}

}  // namespace
