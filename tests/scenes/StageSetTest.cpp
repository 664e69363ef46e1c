// The stages are read once at start from the stage list and the files it names. What cannot be
// used is reported with its file, line and column or field, and the levels pass over it; with
// nothing usable the game does not start.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/GameProcess.h"
#include "content/StageFile.h"
#include "content/StageList.h"
#include "content/StageSet.h"
#include "gameplay/LevelDesigner.h"
#include "gameplay/Obstacle.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "scenes/StageTemplates.h"
#include "support/GameplayFixture.h"
#include "support/JsonList.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;
using testsupport::JsonListOf;

// Every list is empty, and each is written as "name": [] with one space, which StageWith searches
// for literally. Changing the spacing here would break it.
const std::string kEmptyStage =
    R"({"length": 100, "finishZ": 50, "ballRows": [], "obstacles": [], "enemyGroups": [],
"multipliers": [], "wall": {"z": 90, "static": true}, "props": []})";

// kEmptyStage with `list` as the value of `field`.
std::string StageWith(const std::string& field, const std::string& list) {
    // Works on a copy. StageWith("props", "[7]") turns "props": [] into "props": [7]. A field that
    // is not an empty list in kEmptyStage, such as length, is not found, and replace then throws
    // std::out_of_range.
    std::string text = kEmptyStage;
    const std::string key = "\"" + field + "\": []";
    return text.replace(text.find(key), key.size(), "\"" + field + "\": " + list);
}

TEST(StageReading, SyntaxErrorsNameTheLineAndTheColumn) {
    // Lines and columns count from 1. In the first case the second comma after 50 is character 17
    // of its line. A text cut short is reported one past its end: {"length": 100 has 14
    // characters, so column 15. For the number that is too large, the place is where the number
    // begins, after two spaces.
    const struct {
        std::string text;
        const char* where;
    } cases[] = {
        {"{\n  \"length\": 100,\n  \"finishZ\": 50,,\n}", "stageX.json: line 3, column 17"},
        {"{\"length\": 100", "stageX.json: line 1, column 15"},  // cut short
        {"\n\n   tru", "stageX.json: line 3, column"},
        // Too large for a double: the reader throws a different error, found by the fuzzer.
        {"{\"length\":\n  11e308}", "stageX.json: line 2, column 3"},
    };
    for (const auto& c : cases) {
        scenes::StageData stage;
        std::string error;
        EXPECT_FALSE(scenes::ParseStage(c.text, "stageX.json", stage, error));
        // Searching backwards from position 0 can match nowhere but at the start, so this tests
        // that the message begins with the place.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
        EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    }
}

TEST(StageReading, ListsLongerThanAStageHoldsAreRefusedWithTheLimit) {
    // 500 balls in one row lets a few rows pass the total for the stage while staying far below
    // the limit on rows.
    const std::string row = R"({"x": 0, "z": 1, "count": 500, "spacing": 1, "kind": 0})";
    const std::string obstacle =
        R"({"x": 0, "z": 1, "width": 2, "strength": 1, "kind": 0, "static": true})";
    const std::string group = R"({"x": 0, "z": 1, "count": 100, "kind": 0})";
    const std::string prop = R"({"type": "slowMotion", "z": 10})";
    // The cases take their lengths from these limits, but the expected messages spell the numbers
    // out, so a changed limit needs both brought into line.
    const scenes::StageLimits& limits = scenes::kStageLimits;
    // Two kinds of limit are covered: entries in a list, and what the entries add up to. Eleven
    // rows of 500 make 5500 balls against 5000, and eleven groups of 100 make 1100 enemies against
    // 1000. The entries of the last case are bare zeros, not rows, and still the length is what
    // gets reported.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {StageWith("ballRows", JsonListOf(row, limits.ballRows + 1)),
         "ballRows has 201 entries; a stage holds at most 200"},
        // Rows of 500 balls each: eleven of them are within the row limit, not the ball limit.
        {StageWith("ballRows", JsonListOf(row, 11)),
         "ballRows hold 5500 balls together; a stage holds at most 5000"},
        {StageWith("obstacles", JsonListOf(obstacle, limits.obstacles + 1)),
         "obstacles has 201 entries"},
        {StageWith("enemyGroups", JsonListOf(group, 11)),
         "enemyGroups hold 1100 enemies together; a stage holds at most 1000"},
        {StageWith("props", JsonListOf(prop, limits.props + 1)), "props has 101 entries"},
        // A million balls in one file: refused before a single row is read.
        {StageWith("ballRows", JsonListOf("0", 1000000)), "ballRows has 1000000 entries"},
    };
    for (const auto& c : cases) {
        scenes::StageData stage;
        std::string error;
        EXPECT_FALSE(scenes::ParseStage(c.text, "big.json", stage, error));
        EXPECT_NE(error.find("big.json: " + c.message), std::string::npos) << error;
    }
    // At the limits the stage is accepted.
    scenes::StageData stage;
    std::string error;
    // Ten rows of 500 make exactly 5000 balls, so the limit itself is still allowed.
    EXPECT_TRUE(
        scenes::ParseStage(StageWith("ballRows", JsonListOf(row, 10)), "ok.json", stage, error))
        << error;
}

// A row of five balls from z 10 to 14 down the middle, and what stands ahead of it.
std::string RowBefore(const std::string& field, const std::string& hazard) {
    std::string text = StageWith(field, "[" + hazard + "]");
    const std::string key = "\"ballRows\": []";
    return text.replace(text.find(key), key.size(),
                        R"("ballRows": [{"x": 0, "z": 10, "count": 5, "spacing": 1, "kind": 0}])");
}

std::string Block(float x, float z, float width = 2) {
    return R"({"x": )" + std::to_string(x) + R"(, "z": )" + std::to_string(z) + R"(, "width": )" +
           std::to_string(width) + R"(, "strength": 3, "kind": 0, "static": false})";
}

TEST(StageReading, ABallRowEndsWellBeforeAHazardInItsLane) {
    const std::string swinging =
        R"({"type": "oscillating", "z": 20, "width": 2, "magnitude": 4, "frequency": 1,
            "randomFrequency": false, "minX": -4, "maxX": 4, "obstacle": %s, "strength": 3,
            "kind": 10})";
    auto swing = [&](const char* obstacle) {
        std::string text = swinging;
        return text.replace(text.find("%s"), 2, obstacle);
    };
    const struct {
        const char* name;
        std::string text;
        const char* error;  // empty: the stage is accepted
    } cases[] = {
        // The block's near face (z 22) lies 8 units past the last ball (z 14).
        {"EightUnitsOfRoom", RowBefore("obstacles", Block(0, 22.5f)), ""},
        {"TooLittleRoom", RowBefore("obstacles", Block(0, 22)),
         "ballRows[0] ends 7.5 units before obstacles[0] in its lane; a row must end at least "
         "8.0 "
         "units before"},
        {"BlockAmidTheRow", RowBefore("obstacles", Block(0, 12)),
         "ballRows[0] runs into obstacles[0] in its lane"},
        // The runner is a unit wide: a block whose edge stays half a unit off the row is clear.
        {"BlockBesideTheLane", RowBefore("obstacles", Block(1.6f, 16)), ""},
        {"BlockEdgeInTheLane", RowBefore("obstacles", Block(1.4f, 16)),
         "ballRows[0] ends 1.5 units before obstacles[0]"},
        {"BlockBehindTheRow", RowBefore("obstacles", Block(0, 8)), ""},
        // An enemy group's box is 6.5 units deep: from z 20 its near side is at 16.75.
        {"EnemyGroupAhead", RowBefore("enemyGroups", R"({"x": 2, "z": 20, "count": 5, "kind": 1})"),
         "ballRows[0] ends 2.8 units before enemyGroups[0] in its lane"},
        {"EnemyGroupFarAhead",
         RowBefore("enemyGroups", R"({"x": 0, "z": 26, "count": 5, "kind": 1})"), ""},
        {"SwingingBlockOverTheLane", RowBefore("props", swing("true")),
         "ballRows[0] ends 5.5 units before props (oscillating 0) in its lane"},
        {"SwingingScenery", RowBefore("props", swing("false")), ""},
    };
    for (const auto& c : cases) {
        scenes::StageData stage;
        std::string error;
        const bool ok = scenes::ParseStage(c.text, "lanes.json", stage, error);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(ok) << c.name << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.name;
            EXPECT_EQ(error.rfind(std::string("lanes.json: ") + c.error, 0), 0u)
                << c.name << ": " << error;
        }
    }
}

TEST(StageReading, WhatStandsInPlaceOfAStageFileIsNamed) {
    TempDir dir;
    fs::create_directory(dir.File("folder.json"));
    // Opening a FIFO to read normally blocks until something opens it to write. Nothing does so
    // here, so a loader that opened it that way without checking its type would hang the test.
    ASSERT_EQ(::mkfifo(dir.File("fifo.json").c_str(), 0644), 0);
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {dir.File("folder.json"), "folder.json: a folder, not a file"},
        {dir.File("fifo.json"), "fifo.json: a FIFO, not a regular file"},
        {dir.File("none.json"), "none.json: cannot be opened: No such file or directory"},
    };
    for (const auto& c : cases) {
        scenes::StageData stage;
        std::string error;
        EXPECT_FALSE(scenes::LoadStageFile(c.path, stage, error));
        // The message begins with the bare file name although the full path was passed in.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(StageReading, TheStageListNamesPlainFilesInItsFolder) {
    const struct {
        const char* text;
        const char* message;  // empty: accepted
    } cases[] = {
        {R"({"stages": ["a.json", "b.json"]})", ""},
        {R"({"stages": []})", "stages must name 1 to 100 files, not 0"},
        {R"({"stages": ["../secret.json"]})", "stages[0] must be a file name"},
        {R"({"stages": ["a.json", 3]})", "stages[1] must be a file name"},
        {R"({"stages": ["notes.txt"]})", "stages[0] must be a file name"},
        {R"(["a.json"])", "must be an object with the list \"stages\""},
        {"{\"stages\": [\"a.json\"\n", "line 2, column 1: not valid JSON"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> files;
        std::string error;
        const bool ok = scenes::ParseStageList(c.text, "stages.json", files, error);
        // An empty message marks a text that must be accepted, so the result has to agree with
        // whether one is given.
        EXPECT_EQ(ok, *c.message == '\0') << c.text << ": " << error;
        if (!ok) {
            EXPECT_NE(error.find(std::string("stages.json: ") + c.message), std::string::npos)
                << error;
        }
    }
}

// An asset folder of its own: a stage list and stage files written by the test.
class StageSetTest : public ::testing::Test {
  public:
    // The folder has to exist before Write is used: an ofstream does not create folders, and it
    // would fail without a word.
    void SetUp() override { fs::create_directories(dir_.File("stages")); }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before any loader opens it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.File("stages/" + name)) << text;
    }
    // Puts quotes around the names and commas between them: a.json and b.json become {"stages":
    // ["a.json", "b.json"]}. Nothing is escaped, so a name must not contain a quote or a
    // backslash.
    void WriteList(const std::vector<std::string>& files) {
        std::string list;
        for (const auto& f : files) {
            list += (list.empty() ? "\"" : ", \"") + f + "\"";
        }
        Write("stages.json", "{\"stages\": [" + list + "]}");
    }
    // Public, like the helpers, because the cases further down reach it through a StageSetTest
    // reference from lambdas in a derived class, where protected access would not compile.
    TempDir dir_;
};

TEST_F(StageSetTest, EachUnusableStageIsOneErrorAndTheOthersPlay) {
    // One good stage and four that fail in different ways; missing.json is listed but never
    // written.
    WriteList({"good.json", "cut.json", "missing.json", "folder.json", "range.json"});
    Write("good.json", kEmptyStage);
    // Keeps the first 40 characters, all of them on the first line, so the error is expected at
    // column 41.
    Write("cut.json", kEmptyStage.substr(0, 40));
    fs::create_directory(dir_.File("stages/folder.json"));
    Write("range.json", StageWith("multipliers", R"([{"x": 0, "z": 60, "base": 99}])"));

    platform::Log::Capture log;
    scenes::StageSet set = scenes::LoadStageSet(dir_.Path());
    EXPECT_TRUE(set.Playable()) << set.error;
    // Unusable stages keep their slots. Slot i is therefore still stage i + 1, the number that the
    // log lines use.
    ASSERT_EQ(set.slots.size(), 5u);
    EXPECT_NE(set.slots[0].stage, nullptr);
    const char* reasons[] = {"", "cut.json: line 1, column 41: not valid JSON",
                             "missing.json: cannot be opened", "folder.json: a folder, not a file",
                             "range.json: multipliers[0].base must be an integer in [1, 10]"};
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(set.slots[i].stage, nullptr) << i;
        EXPECT_EQ(set.slots[i].error.rfind(reasons[i], 0), 0u) << set.slots[i].error;
        EXPECT_TRUE(
            log.Contains("stage " + std::to_string(i + 1) + " cannot be played: " + reasons[i]))
            << reasons[i];
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 4u) << "one line per unusable stage";
}

TEST_F(StageSetTest, NothingToPlayIsOneErrorForTheStart) {
    // Each case prepares the folder through a function pointer, which works because the lambdas
    // capture nothing; the fixture is passed in instead.
    const struct {
        const char* name;
        void (*make)(StageSetTest&);
        const char* error;
    } cases[] = {
        {"NoList", [](StageSetTest&) {}, "stages.json: cannot be opened"},
        {"ListIsAFolder",
         [](StageSetTest& t) { fs::create_directory(t.dir_.File("stages/stages.json")); },
         "stages.json: a folder, not a file"},
        {"ListCutShort", [](StageSetTest& t) { t.Write("stages.json", "{\"stages\": [\"a"); },
         "the stage list stages.json: line 1"},
        {"NoStageUsable",
         [](StageSetTest& t) {
             // Both stages fail: a.json is valid JSON without the fields of a stage, and b.json
             // does not exist.
             t.WriteList({"a.json", "b.json"});
             t.Write("a.json", "{}");
         },
         "no stage named in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once per case, so the folder is emptied here;
        // otherwise a list written by one case would still be there for the next.
        fs::remove_all(dir_.File("stages"));
        fs::create_directories(dir_.File("stages"));
        c.make(*this);
        platform::Log::Capture log;
        scenes::StageSet set = scenes::LoadStageSet(dir_.Path());
        EXPECT_FALSE(set.Playable());
        EXPECT_NE(set.error.find(c.error), std::string::npos) << set.error;
    }
}

TEST(StageSelection, ALevelWhoseStageCannotBeUsedGetsTheNextUsableStage) {
    testsupport::GameplayFixture f;
    auto* designer = f.engine.CreateObject("Designer").AddComponent<game::LevelDesigner>();
    auto stage = platform::MakeTemplate("Stage", [](platform::SceneObject&) {});
    // Of five stages, the first and the third can be used.
    designer->stages = {stage, nullptr, stage, nullptr, nullptr};
    // Pairs of level and expected stage, both counted from 1. Level 2 moves on to 3; levels 4 and
    // 5 find nothing behind them and wrap round to 1. Level 10 lies beyond the five stages and
    // ends at 1 as well.
    const int levelToStage[][2] = {{1, 1}, {2, 3}, {3, 3}, {4, 1}, {5, 1}, {10, 1}};
    for (const auto& c : levelToStage) {
        // The same designer is initialised again for each level, so every call has to replace the
        // choice made by the one before.
        designer->Initialise(c[0]);
        EXPECT_EQ(designer->levelIndex, c[1]) << "level " << c[0];
        EXPECT_NE(designer->StageObject(), nullptr) << "level " << c[0] << " has a stage";
    }
}

// Levels 6 and up replay stages 3 to 5; hazards a stage keeps for later levels stand from their
// level on, and a level below it never sees them.
TEST(StageSelection, HazardsKeptForLaterLevelsStandFromTheirLevelOn) {
    const std::string text = StageWith(
        "obstacles", "[" + Block(0, 20) + ", " + Block(-4, 40) + ", " +
                         R"({"x": 4, "z": 60, "width": 2, "strength": 3, "kind": 0, "static": true,
                "fromLevel": 8}, {"x": -4, "z": 70, "width": 2, "strength": 3, "kind": 0,
                "static": true, "fromLevel": 12}])");
    scenes::StageData data;
    std::string error;
    ASSERT_TRUE(scenes::ParseStage(text, "later.json", data, error)) << error;
    EXPECT_EQ(data.obstacles[0].fromLevel, 1) << "left out, a hazard stands from level 1";
    EXPECT_EQ(data.obstacles[3].fromLevel, 12);

    testsupport::GameplayFixture f;
    auto* designer = f.engine.CreateObject("Designer").AddComponent<game::LevelDesigner>();
    const platform::TemplatePtr stage = scenes::MakeStageTemplate(data, "Later");
    designer->stages = {stage, stage, stage, stage, stage};
    // The closing wall is an obstacle of every stage too.
    const int levelToObstacles[][2] = {{1, 3}, {7, 3}, {8, 4}, {11, 4}, {12, 5}, {40, 5}};
    for (const auto& c : levelToObstacles) {
        designer->Initialise(c[0]);
        f.Step();
        EXPECT_EQ(f.engine.FindObjectsOfType<game::Obstacle>().size(), static_cast<size_t>(c[1]))
            << "level " << c[0];
    }

    const std::string tooLate =
        StageWith("enemyGroups", R"([{"x": 0, "z": 30, "count": 5, "kind": 1, "fromLevel": 0}])");
    EXPECT_FALSE(scenes::ParseStage(tooLate, "later.json", data, error));
    EXPECT_NE(error.find("later.json: enemyGroups[0].fromLevel must be an integer in [1, 10000]"),
              std::string::npos)
        << error;
}

// The game as a player starts it, on an asset folder of the test's own.
class StageStartTest : public StageSetTest {
  public:
    // Call it once per test, after the stage files are written: creating the links a second time
    // would throw, as they already exist. The stages folder is the test's own, while fonts and
    // shop come from the built assets. The fixed seed keeps the bot's run from varying with a
    // random one.
    app_test::GameRun Run() {
        for (const char* folder : {"fonts", "shop"}) {
            fs::create_directory_symlink(std::string(JR_TEST_BINARY_DIR) + "/assets/" + folder,
                                         dir_.File(folder));
        }
        return app_test::RunGameProcess({"--autoplay", "--frames", "900", "--seed", "4",
                                         "--data-dir", dir_.File("data"), "--summary"},
                                        {"-u DISPLAY", "-u WAYLAND_DISPLAY", "ALSOFT_DRIVERS=null",
                                         "JR_ASSET_ROOT=" + dir_.Path()},
                                        dir_.Path());
    }
};

TEST_F(StageStartTest, WithNoUsableStageTheGameStopsAtStartWithCodeTwo) {
    WriteList({"stage1.json"});
    // The closing brace stands where a value should be, at character 12 of the second line.
    Write("stage1.json", "{\"length\": 100,\n\"finishZ\": }");
    app_test::GameRun run = Run();
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("stage1.json: line 2, column 12: not valid JSON"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(dir_.File("data/prefs.json"))) << "nothing ran";
}

TEST_F(StageStartTest, AnUnusableFirstStageIsPassedOverAndTheLevelsPlay) {
    WriteList({"stage1.json", "stage2.json"});
    fs::create_directory(dir_.File("stages/stage1.json"));
    // Read from the shipped assets, not from the test's folder, where stage1.json is now a
    // directory. Saved under the name stage2.json, it gives the list one stage known to be
    // playable.
    std::ifstream shipped(platform::AssetPath("stages/stage1.json"));
    Write("stage2.json", std::string(std::istreambuf_iterator<char>(shipped), {}));
    app_test::GameRun run = Run();
    // An ASSERT, so that the summary is not read from a run that failed.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("stage 1 cannot be played: stage1.json: a folder, not a file"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.Summary()["gameStart"], true) << "the bot is playing stage 2: " << run.out;
}

}  // namespace
