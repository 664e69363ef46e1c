#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/EventLog.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/JsonLinesAppEvents.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::SplitLines;
using testing::TempDir;
using testing::WriteFile;

class EventLogTest : public ::testing::Test {
  protected:
    EventClock Clock() {
        return [this] { return stamp_; };
    }
    std::string EventsPath() const { return dir_.File("events.jsonl"); }

    TempDir dir_;
    EventStamp stamp_;
};

struct LineCase {
    const char* name;
    EventStamp stamp;
    std::function<void(Analytics&, AppEvents&)> call;
    const char* expected;
};

TEST_F(EventLogTest, LinesHaveTheExactFormat) {
    const LineCase cases[] = {
        {"analytics initialise",
         {57, 0.95},
         [](Analytics& a, AppEvents&) { a.Initialise(); },
         R"({"frame":57,"time":0.95,"service":"analytics","event":"initialise"})"},
        {"progression start",
         {58, 0.97},
         [](Analytics& a, AppEvents&) { a.Progression(ProgressionStatus::Start, "1"); },
         R"({"frame":58,"time":0.97,"service":"analytics","event":"progression","status":"start","level":"1"})"},
        {"progression complete",
         {600, 10.0},
         [](Analytics& a, AppEvents&) { a.Progression(ProgressionStatus::Complete, "12"); },
         R"({"frame":600,"time":10.0,"service":"analytics","event":"progression","status":"complete","level":"12"})"},
        {"progression fail",
         {3, 0.05},
         [](Analytics& a, AppEvents&) { a.Progression(ProgressionStatus::Fail, "4"); },
         R"({"frame":3,"time":0.05,"service":"analytics","event":"progression","status":"fail","level":"4"})"},
        {"app event",
         {90, 1.5},
         [](Analytics&, AppEvents& e) {
             e.LogEvent("level_started", 1.0f, {{"Level Numer", 1}});
         },
         R"({"frame":90,"time":1.5,"service":"appevents","event":"level_started","value":1.0,"params":{"Level Numer":1}})"},
        {"app events initialise",
         {91, 1.52},
         [](Analytics&, AppEvents& e) { e.Initialise(); },
         R"({"frame":91,"time":1.52,"service":"appevents","event":"initialise"})"},
        {"fraction value, two params in key order",
         {7, 0.25},
         [](Analytics&, AppEvents& e) {
             e.LogEvent("level_complete", 0.1f, {{"Score", 7}, {"Level Numer", 3}});
         },
         R"({"frame":7,"time":0.25,"service":"appevents","event":"level_complete","value":0.1,"params":{"Level Numer":3,"Score":7}})"},
        {"no params, negative value",
         {0, 0.0},
         [](Analytics&, AppEvents& e) { e.LogEvent("level_failed", -4.0f, {}); },
         R"({"frame":0,"time":0.0,"service":"appevents","event":"level_failed","value":-4.0,"params":{}})"},
        {"quotes in a level are escaped",
         {1, 0.5},
         [](Analytics& a, AppEvents&) { a.Progression(ProgressionStatus::Start, "a\"b\n"); },
         R"({"frame":1,"time":0.5,"service":"analytics","event":"progression","status":"start","level":"a\"b\n"})"},
    };
    EventLog log(dir_.Path(), Clock());
    JsonLinesAnalytics analytics(log);
    JsonLinesAppEvents appEvents(log);
    for (const LineCase& c : cases) {
        stamp_ = c.stamp;
        c.call(analytics, appEvents);
    }
    std::string text = ReadFile(EventsPath());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], cases[i].expected) << cases[i].name;
    }
}

TEST_F(EventLogTest, EachLineIsOnDiskAsSoonAsItIsLogged) {
    EventLog log(dir_.Path(), Clock());
    JsonLinesAnalytics analytics(log);
    analytics.Initialise();
    EXPECT_EQ(SplitLines(ReadFile(EventsPath())).size(), 1u);
    analytics.Progression(ProgressionStatus::Start, "1");
    EXPECT_EQ(SplitLines(ReadFile(EventsPath())).size(), 2u);
}

TEST_F(EventLogTest, LaterRunsAppendToTheFile) {
    {
        EventLog log(dir_.Path(), Clock());
        JsonLinesAnalytics(log).Initialise();
    }
    {
        EventLog log(dir_.Path(), Clock());
        JsonLinesAppEvents(log).Initialise();
    }
    std::vector<std::string> lines = SplitLines(ReadFile(EventsPath()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"analytics\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"appevents\""), std::string::npos);
}

TEST_F(EventLogTest, MissingDataDirIsCreated) {
    EventLog log(dir_.File("a/b"), Clock());
    JsonLinesAnalytics(log).Initialise();
    EXPECT_EQ(SplitLines(ReadFile(dir_.File("a/b/events.jsonl"))).size(), 1u);
}

TEST_F(EventLogTest, UnwritableFolderIsReportedOnceAndTheGameGoesOn) {
    std::string blocker = dir_.File("blocker");
    WriteFile(blocker, "x");
    Log::Capture capture;
    EventLog log(blocker + "/data", Clock());
    JsonLinesAnalytics analytics(log);
    JsonLinesAppEvents appEvents(log);
    for (int i = 0; i < 5; ++i) {
        analytics.Progression(ProgressionStatus::Start, "1");
        appEvents.LogEvent("level_started", 1.0f, {{"Level Numer", 1}});
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains(blocker + "/data/events.jsonl"));

    // Once the folder can be made, events are written again.
    std::filesystem::remove(blocker);
    analytics.Initialise();
    EXPECT_EQ(SplitLines(ReadFile(blocker + "/data/events.jsonl")).size(), 1u);
}

TEST_F(EventLogTest, FullDiskDropsWholeLinesAndIsReportedOnce) {
    std::filesystem::create_symlink("/dev/full", EventsPath());
    Log::Capture capture;
    EventLog log(dir_.Path(), Clock());
    JsonLinesAnalytics analytics(log);
    for (int i = 0; i < 3; ++i) {
        analytics.Initialise();
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("No space left")) << capture.Messages().at(0).text;
}

}  // namespace
}  // namespace platform
