#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptInput.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "support/TempDir.h"

namespace platform {
namespace {

TEST(ScriptInput, DrivesThePointerFrameByFrame) {
    InputScript script;
    std::string error;
    // The script has a blank line, which is skipped, no event for frame 4, and two events that
    // share frame 5.
    ASSERT_TRUE(
        ParseInputScript("{\"frame\":2,\"type\":\"down\",\"x\":0.5,\"y\":0.25}\n"
                         "\n"
                         "{\"frame\":3,\"type\":\"move\",\"x\":0.75,\"y\":0.25}\n"
                         "{\"frame\":5,\"type\":\"up\",\"x\":0.75,\"y\":0.25}\n"
                         "{\"frame\":5,\"type\":\"key_down\",\"key\":\"right\"}\n",
                         "s.jsonl", script, error))
        << error;
    // Script positions are fractions of the screen. The sides differ so that a mix-up of x and y
    // shows: 0.5 of 200 and 0.25 of 400 are both 100, and 0.75 of 200 is 150.
    Engine engine({.seed = 1, .screenWidth = 200, .screenHeight = 400});
    engine.GetInput().SetSource(std::make_shared<ScriptInputSource>(script));
    Input& in = engine.GetInput();

    engine.Step(1.0 / 60);
    EXPECT_FALSE(in.GetMouseButton(0));
    engine.Step(1.0 / 60);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.MousePosition(), Vector2(100, 100));
    // Frame 3 only moves the pointer. GetMouseButtonDown is true just for the frame of the press,
    // while GetMouseButton stays true for as long as the button is held.
    engine.Step(1.0 / 60);
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_EQ(in.MousePosition(), Vector2(150, 100));
    // Frame 4 has no event, so the button must keep its state from the frame before.
    engine.Step(1.0 / 60);
    EXPECT_TRUE(in.GetMouseButton(0));
    // Both events of frame 5 take effect in this one Step: the button is released and the key goes
    // down.
    engine.Step(1.0 / 60);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_TRUE(in.GetKeyDown(Key::Right));
    EXPECT_GT(in.GetAxis("Horizontal"), 0.0f);
    EXPECT_LT(in.GetAxis("Horizontal"), 1.0f) << "the axis eases towards the key";
    // Half a second is enough for the axis to reach its full value. No key_up follows, so the key
    // stays held throughout.
    for (int i = 0; i < 30; ++i) {
        engine.Step(1.0 / 60);
    }
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(in.GetAxis("Vertical"), 0.0f);
}

// A run recorded in a window that went to the background and came back: the replay says so in
// the same frame, so the game waits for the player there as it did.
TEST(ScriptInput, TheReturnToTheForegroundIsRecordedAndPlayedBack) {
    testing::TempDir dir;
    const std::string path = dir.File("r.jsonl");
    {
        InputRecorder recorder(path, "1", 7, "Brimvale");
        InputFrame frame;
        recorder.Record(4, frame, 100, 100);
        frame.returnedToForeground = true;
        recorder.Record(5, frame, 100, 100);
        ASSERT_TRUE(recorder.Close()) << recorder.Error();
    }
    InputScript script;
    std::string error;
    ASSERT_TRUE(LoadInputScript(path, script, error)) << error;
    ASSERT_EQ(script.events.size(), 1u);
    EXPECT_EQ(FormatInputEvent(script.events[0]), "{\"frame\":5,\"type\":\"foreground\"}");
    Engine engine({.seed = 1, .screenWidth = 100, .screenHeight = 100});
    engine.GetInput().SetSource(std::make_shared<ScriptInputSource>(script));
    for (long frame = 1; frame <= 6; ++frame) {
        engine.Step(1.0 / 60);
        EXPECT_EQ(engine.GetInput().ReturnedToForeground(), frame == 5) << "frame " << frame;
    }
}

TEST(ScriptInput, BadLinesNameFileLineAndField) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"{\"frame\":1,\"type\":\"down\",\"x\":0.5,\"y\":0.5}\nnot json\n",
         "s.jsonl:2: not valid JSON"},
        {"{\"type\":\"down\",\"x\":0.5,\"y\":0.5}", "s.jsonl:1: field 'frame'"},
        {"{\"frame\":0,\"type\":\"down\",\"x\":0.5,\"y\":0.5}", "s.jsonl:1: field 'frame'"},
        {"{\"frame\":1,\"type\":\"jump\"}", "s.jsonl:1: field 'type'"},
        {"{\"frame\":1,\"type\":\"down\",\"y\":0.5}", "s.jsonl:1: field 'x' is missing"},
        {"{\"frame\":1,\"type\":\"down\",\"x\":1.5,\"y\":0.5}", "s.jsonl:1: field 'x' must lie"},
        {"{\"frame\":1,\"type\":\"move\",\"x\":0.5,\"y\":\"top\"}",
         "s.jsonl:1: field 'y' must be a number"},
        {"{\"frame\":1,\"type\":\"key_down\",\"key\":\"meta\"}", "s.jsonl:1: field 'key'"},
        {"{\"frame\":5,\"type\":\"up\",\"x\":0,\"y\":0}\n{\"frame\":4,\"type\":\"up\",\"x\":0,"
         "\"y\":0}",
         "s.jsonl:2: field 'frame' goes backwards"},
        {"[1,2]", "s.jsonl:1: the line is not a JSON object"},
        {"{\"replay\":1,\"version\":\"1\",\"seed\":2,\"scene\":7}",
         "s.jsonl:1: field 'scene' must be a scene name"},
        {"{\"replay\":1,\"version\":\"1\",\"seed\":2,\"scene\":\"\"}",
         "s.jsonl:1: field 'scene' must be a scene name"},
        // Seeds outside what --seed accepts are refused, not cut to 32 bits (this one would be 5).
        {"{\"replay\":1,\"version\":\"1\",\"seed\":4294967301}",
         "s.jsonl:1: field 'seed' must be a whole number from 0 to 2147483647"},
        {"{\"replay\":1,\"version\":\"1\",\"seed\":2147483648}", "s.jsonl:1: field 'seed'"},
        {"{\"replay\":1,\"version\":\"1\",\"seed\":-1}", "s.jsonl:1: field 'seed'"},
        // 2^63 would wrap to a negative frame as a signed number.
        {"{\"frame\":9223372036854775808,\"type\":\"up\",\"x\":0,\"y\":0}",
         "s.jsonl:1: field 'frame' must be a whole number from 1 to " +
             std::to_string(kLargestScriptFrame)},
        {"{\"frame\":1000000000000,\"type\":\"up\",\"x\":0,\"y\":0}",
         "s.jsonl:1: field 'frame' must be a whole number from 1 to " +
             std::to_string(kLargestScriptFrame)},
        {"{\"replay\":3,\"version\":\"1\",\"seed\":2}",
         "s.jsonl:1: field 'replay': the replay is of format 3, newer than this build reads (2)"},
        {"{\"replay\":\"2\",\"version\":\"1\",\"seed\":2}", "s.jsonl:1: field 'replay' must be"},
        // A replay of format 2 cut at a line end, before its closing line.
        {"{\"replay\":2,\"version\":\"1\",\"seed\":2}\n{\"frame\":3,\"type\":\"up\",\"x\":0,"
         "\"y\":0}\n",
         "s.jsonl:2: field 'replayEnd' is missing: the replay was cut short"},
        {"{\"replay\":2,\"version\":\"1\",\"seed\":2}\n{\"frame\":9,\"type\":\"up\",\"x\":0,"
         "\"y\":0}\n{\"replayEnd\":5}",
         "s.jsonl:3: field 'replayEnd' says 5 frames were recorded, but an event stands at frame "
         "9"},
        {"{\"replay\":2,\"version\":\"1\",\"seed\":2}\n{\"replayEnd\":5}\n{\"frame\":9,"
         "\"type\":\"up\",\"x\":0,\"y\":0}",
         "s.jsonl:3: field 'replayEnd' must stand on the last line"},
        {"{\"replay\":1,\"version\":\"1\",\"seed\":2}\n{\"replayEnd\":5}",
         "s.jsonl:2: field 'replayEnd' closes a replay of format 2"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "s.jsonl", script, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// What the recorder writes plays back the same, frame by frame: a press and a release within one
// frame both come back, and the closing line tells how many frames were recorded.
TEST(ScriptInput, ARecordedReplayPlaysBackEveryFrame) {
    testing::TempDir dir;
    const std::string path = dir.File("r.jsonl");
    std::vector<InputFrame> frames(6);
    frames[0].pointerDown = frames[0].pointerUp = true;  // a tap inside one frame
    frames[0].pointerPosition = {64, 32};
    frames[2].pointerDown = true;
    frames[2].pointerHeld = true;
    frames[2].pointerPosition = {16, 32};
    frames[3].pointerHeld = true;
    frames[3].pointerPosition = {48, 96};
    frames[4].pointerUp = true;
    frames[4].pointerPosition = {48, 96};
    frames[5].keysDown = {Key::Space};
    frames[5].keysUp = {Key::Escape};
    {
        InputRecorder recorder(path, "1.0", 7, "Brimvale");
        for (size_t i = 0; i < frames.size(); ++i) {
            recorder.Record(static_cast<long>(i + 1), frames[i], 128, 128);
        }
        ASSERT_TRUE(recorder.Close()) << recorder.Error();
    }
    InputScript script;
    std::string error;
    ASSERT_TRUE(LoadInputScript(path, script, error)) << error;
    ASSERT_TRUE(script.header.has_value());
    EXPECT_EQ(script.header->format, kReplayFormat);
    EXPECT_EQ(script.recordedFrames, 6);
    ScriptInputSource source(std::move(script));
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        InputFrame back;
        source.Sample(static_cast<long>(i + 1), 128, 128, back);
        EXPECT_EQ(back.pointerDown, frames[i].pointerDown);
        EXPECT_EQ(back.pointerUp, frames[i].pointerUp);
        if (frames[i].pointerDown || frames[i].pointerUp || frames[i].pointerHeld) {
            EXPECT_EQ(back.pointerPosition, frames[i].pointerPosition);
        }
        EXPECT_EQ(back.keysDown, frames[i].keysDown);
        EXPECT_EQ(back.keysUp, frames[i].keysUp);
    }
}

// The scene is optional in the header: when it is absent, parsing still succeeds and the field is
// an empty string. An empty scene that is written out is refused, as the cases above show.
TEST(ScriptInput, ReplayHeaderCarriesTheFirstSceneWhenRecorded) {
    const struct {
        const char* text;
        const char* scene;
    } cases[] = {
        {R"({"replay":1,"version":"1.0","seed":9,"scene":"Brimvale"})", "Brimvale"},
        {R"({"replay":1,"version":"1.0","seed":9})", ""},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(ParseInputScript(c.text, "r.jsonl", script, error)) << error;
        // Has to be an ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(script.header.has_value());
        EXPECT_EQ(script.header->seed, 9u);
        EXPECT_EQ(script.header->scene, c.scene);
    }
}

TEST(ScriptInput, OnlyARegularFileIsReadAndItsFaultIsNamed) {
    testing::TempDir dir;
    const std::string fifo = dir.File("fifo.jsonl");
    // Makes a real named pipe. Opening one for reading normally blocks until a writer appears, so
    // a loader that did not check the file type would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The temporary folder's path differs between runs, so the expected texts for the folder and
    // the pipe leave out that part.
    const struct {
        std::string path;
        const char* expected;
    } cases[] = {
        {"/nonexistent/input.jsonl", "/nonexistent/input.jsonl: cannot be opened: No such file"},
        {dir.Path(), ": a folder, not a file"},
        {fifo, "fifo.jsonl: a FIFO, not a regular file"},  // would wait for a writer forever
        {"/dev/zero", "/dev/zero: a device"},              // would never end
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(LoadInputScript(c.path, script, error)) << c.path;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace platform
