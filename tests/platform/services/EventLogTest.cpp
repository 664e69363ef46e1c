#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/EventLog.h"
#include "platform/services/FileCalls.h"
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
        // Captures the fixture and reads stamp_ on each call, so a test changes the time of the
        // next event by assigning stamp_. The clock must not be used after the fixture is gone.
        return [this] { return stamp_; };
    }
    std::string EventsPath() const { return dir_.File("events.jsonl"); }

    TempDir dir_;
    EventStamp stamp_;
};

struct LineCase {
    const char* name;
    EventStamp stamp;
    // Takes both services, so one table can cover them; each case uses the one it needs.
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
             // The params are given out of key order and must be written sorted. The value must
             // appear as 0.1, not as the longer decimal that 0.1f shows when widened to double.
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
    // Both services write to this one log, so their lines share a file in the order of the calls.
    EventLog log(dir_.Path(), Clock());
    JsonLinesAnalytics analytics(log);
    JsonLinesAppEvents appEvents(log);
    for (const LineCase& c : cases) {
        // Set before the call, because the event is stamped while it is being logged.
        stamp_ = c.stamp;
        c.call(analytics, appEvents);
    }
    std::string text = ReadFile(EventsPath());
    // Ends the test on an empty file, where back() would be undefined.
    ASSERT_FALSE(text.empty());
    // The last line needs its newline too, or the next event appended would join onto it.
    EXPECT_EQ(text.back(), '\n');
    std::vector<std::string> lines = SplitLines(text);
    // Must hold before the loop, which uses the line number as an index into cases.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], cases[i].expected) << cases[i].name;
    }
}

TEST_F(EventLogTest, EachLineIsOnDiskAsSoonAsItIsLogged) {
    EventLog log(dir_.Path(), Clock());
    JsonLinesAnalytics analytics(log);
    analytics.Initialise();
    // The log is still open here, so the line cannot be waiting in a buffer that is written on
    // closing.
    EXPECT_EQ(SplitLines(ReadFile(EventsPath())).size(), 1u);
    analytics.Progression(ProgressionStatus::Start, "1");
    EXPECT_EQ(SplitLines(ReadFile(EventsPath())).size(), 2u);
}

TEST_F(EventLogTest, LaterRunsAppendToTheFile) {
    {
        // The braces destroy this log before the next one opens the same folder, like two runs of
        // the game.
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
    // Neither a nor a/b exists yet, so more than one level has to be created.
    EventLog log(dir_.File("a/b"), Clock());
    JsonLinesAnalytics(log).Initialise();
    EXPECT_EQ(SplitLines(ReadFile(dir_.File("a/b/events.jsonl"))).size(), 1u);
}

TEST_F(EventLogTest, UnwritableFolderIsReportedOnceAndTheGameGoesOn) {
    std::string blocker = dir_.File("blocker");
    // A plain file where a folder is needed makes creating the path below it fail, even for a user
    // whom permissions would not stop.
    WriteFile(blocker, "x");
    // Starts before the log is built, so a warning from its constructor would be counted as well.
    Log::Capture capture;
    EventLog log(blocker + "/data", Clock());
    JsonLinesAnalytics analytics(log);
    JsonLinesAppEvents appEvents(log);
    for (int i = 0; i < 5; ++i) {
        analytics.Progression(ProgressionStatus::Start, "1");
        appEvents.LogEvent("level_started", 1.0f, {{"Level Numer", 1}});
    }
    // Ten events failed, yet there is one warning: the report is per log, not per event or
    // service.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains(blocker + "/data/events.jsonl"));

    // Once the folder can be made, events are written again.
    std::filesystem::remove(blocker);
    analytics.Initialise();
    // The same log object tries the folder again. One line means the ten events that failed
    // earlier were dropped, not kept for later.
    EXPECT_EQ(SplitLines(ReadFile(blocker + "/data/events.jsonl")).size(), 1u);
}

// The disk fills part way through a line, or reports too little room before it.
class FillingDisk : public FileCalls {
  public:
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (room >= size) {
            room -= size;
            return FileCalls::Write(fd, data, size);
        }
        if (room > 0) {
            std::size_t part = room;
            room = 0;
            return FileCalls::Write(fd, data, part);
        }
        errno = ENOSPC;
        return -1;
    }
    std::optional<std::uint64_t> FreeBytes(int) override { return free; }
    std::size_t room = 1 << 20;
    std::optional<std::uint64_t> free;
};

TEST_F(EventLogTest, FullDiskDropsWholeLinesAndIsReportedOnce) {
    FillingDisk disk;
    Log::Capture capture;
    EventLog log(dir_.Path(), Clock(), {}, disk);
    JsonLinesAnalytics analytics(log);
    analytics.Initialise();
    disk.room = 10;  // the next line gets a few bytes in, then the disk is full
    for (int i = 0; i < 3; ++i) {
        analytics.Initialise();
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("disk full")) << capture.Messages().at(0).text;
    EXPECT_TRUE(log.Failing());
    EXPECT_EQ(SplitLines(ReadFile(EventsPath())).size(), 1u) << "the cut line was taken back";
    EXPECT_EQ(ReadFile(EventsPath()).back(), '\n');
}

// Events never take the last of the disk: the progress must still be saved after them.
TEST_F(EventLogTest, ADiskNearlyFullKeepsItsSpaceForTheProgress) {
    FillingDisk disk;
    EventLog log(dir_.Path(), Clock(), {}, disk);
    JsonLinesAnalytics analytics(log);
    analytics.Initialise();
    disk.free = EventLogLimits{}.reservedBytes + 50;  // room for the line, not for the reserve too
    Log::Capture capture;
    analytics.Progression(ProgressionStatus::Start, "1");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("the disk is nearly full")) << capture.Messages().at(0).text;
    EXPECT_EQ(SplitLines(ReadFile(EventsPath())).size(), 1u);
    disk.free.reset();
    analytics.Progression(ProgressionStatus::Start, "1");
    EXPECT_EQ(SplitLines(ReadFile(EventsPath())).size(), 2u) << "written again once there is room";
    EXPECT_FALSE(log.Failing());
}

TEST_F(EventLogTest, ATornLastLineIsEndedBeforeTheNextEvent) {
    const std::string torn = R"({"frame":12,"time":0.2,"service":"analy)";
    WriteFile(EventsPath(), "{\"frame\":1}\n" + torn);
    EventLog log(dir_.Path(), Clock());
    JsonLinesAnalytics(log).Initialise();
    JsonLinesAnalytics(log).Initialise();
    std::vector<std::string> lines = SplitLines(ReadFile(EventsPath()));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], torn) << "left as it was, on a line of its own";
    EXPECT_EQ(lines[2],
              log.FormatLine("analytics", "initialise", nlohmann::ordered_json::object()));
    EXPECT_EQ(lines[3], lines[2]);
}

TEST_F(EventLogTest, FilesAreRotatedAndTheOldestDropped) {
    const EventLogLimits limits{.fileBytes = 400, .keptFiles = 3};
    EventLog log(dir_.Path(), Clock(), limits);
    JsonLinesAnalytics analytics(log);
    for (int level = 1; level <= 40; ++level) {
        stamp_.frame = level;
        analytics.Progression(ProgressionStatus::Start, std::to_string(level));
    }
    std::vector<std::string> newest;
    for (int age = 0; age < 3; ++age) {
        const std::string path = log.RotatedPath(age);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_LE(std::filesystem::file_size(path), limits.fileBytes) << path;
        for (const std::string& line : SplitLines(ReadFile(path))) {
            EXPECT_TRUE(nlohmann::json::accept(line)) << path << ": " << line;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(log.RotatedPath(3))) << "the oldest is dropped";
    std::vector<std::string> lines = SplitLines(ReadFile(EventsPath()));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\"level\":\"40\""), std::string::npos) << lines.back();
    // Each file carries on where the one before it ended.
    std::vector<std::string> older = SplitLines(ReadFile(log.RotatedPath(1)));
    ASSERT_FALSE(older.empty());
    const auto frameOf = [](const std::string& line) {
        return nlohmann::json::parse(line)["frame"].get<int>();
    };
    EXPECT_EQ(frameOf(older.back()) + 1, frameOf(lines.front()));
}

// What stands in the log's place is refused at once, never waited on or written through.
TEST_F(EventLogTest, OnlyARegularFileIsWritten) {
    int reader = -1;
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file"},
        {"fifo with a reader",
         [&reader](const std::string& p) {
             ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
             reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(reader, 0);
         },
         "not a regular file"},
        {"device", [](const std::string& p) { std::filesystem::create_symlink("/dev/full", p); },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir.File("events.jsonl"));
        Log::Capture capture;
        EventLog log(dir.Path(), Clock());
        JsonLinesAnalytics(log).Initialise();
        EXPECT_TRUE(log.Failing());
        ASSERT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.Contains(c.reason)) << capture.Messages()[0].text;
    }
    ::close(reader);
}

}  // namespace
}  // namespace platform
