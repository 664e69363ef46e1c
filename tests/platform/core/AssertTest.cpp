// Contract checks stay on in every build and say where they fired.
#include <gtest/gtest.h>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// The failing statement runs in a child process and its stderr is matched as a regular expression,
// hence the digits pattern for the line and the escaped brackets.
TEST(AssertDeathTest, AFailedCheckNamesTheFileTheLineTheConditionAndTheMessage) {
    const int pieces = 0;
    EXPECT_DEATH(JR_ASSERT(pieces > 0, "pieces for " + std::string("Stage1")),
                 "juggle-runner: assertion failed at tests/platform/core/AssertTest.cpp:[0-9]+: "
                 "pieces > 0 \\(pieces for Stage1\\)");
}

TEST(Assert, TheMessageIsBuiltOnlyWhenTheCheckFails) {
    int built = 0;
    // Counts its own calls: if the macro built the message before testing the condition, built
    // would be 1 afterwards.
    auto message = [&built] {
        ++built;
        return std::string("never");
    };
    JR_ASSERT(built == 0, message());
    EXPECT_EQ(built, 0);
}

TEST(AssertDeathTest, AChildOutOfRangeStopsTheProgram) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("Parent");
    engine.CreateObject("Child", &parent.GetTransform());
    // With one child only index 0 is valid. This is the first index past the end, and the negative
    // one below must be caught as well.
    EXPECT_DEATH(parent.GetTransform().GetChild(1), "Transform.cpp:[0-9]+: .*child 1 of 1");
    EXPECT_DEATH(parent.GetTransform().GetChild(-1), "child -1 of 1");
}

TEST(AssertDeathTest, AParentBelowItsChildStopsTheProgram) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("Parent");
    SceneObject& child = engine.CreateObject("Child", &parent.GetTransform());
    // Accepting this would make each transform the other's ancestor, a loop without a root.
    EXPECT_DEATH(parent.GetTransform().SetParent(&child.GetTransform()),
                 "the new parent is below this transform");
}

TEST(LogSource, EveryMessageCarriesTheFileAndLineThatWroteIt) {
    Log::Capture capture;
    // Holds the number of the line right below, so the Warning call has to stay directly under it.
    const int line = __LINE__ + 1;
    Log::Warning("a stage file was odd");
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_STREQ(capture.Messages()[0].file, "tests/platform/core/AssertTest.cpp");
    EXPECT_EQ(capture.Messages()[0].line, line);
}

}  // namespace
}  // namespace platform
