// The shop's catalogue is a data file read once at start. What it cannot hold is reported with
// the entry and the field, and a game without a usable catalogue does not start.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "content/ShopCatalogue.h"
#include "platform/core/AssetRoot.h"
#include "support/JsonList.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::testing::TempDir;
using platform::testing::WriteFile;
using scenes::HatKind;
using testsupport::JsonListOf;

// What the shop sold when its items were written in code; the data file must say the same.
TEST(ShopCatalogue, TheShippedFileListsTheShopsItems) {
    scenes::ShopCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(scenes::LoadShopCatalogue(platform::AssetRoot(), catalogue, error)) << error;

    const std::vector<scenes::RunnerSkin> runners = {
        {"CLASSIC",
         {0.20f, 0.55f, 0.95f, 1},
         {1, 1, 1, 1},
         HatKind::None,
         0,
         {0.16f, 0.2f, 0.38f, 1}},
        {"RED CAP",
         {0.95f, 0.95f, 0.95f, 1},
         {0.90f, 0.15f, 0.15f, 1},
         HatKind::Cap,
         1200,
         {0.85f, 0.14f, 0.14f, 1}},
        {"GENTLE",
         {0.45f, 0.25f, 0.70f, 1},
         {0.12f, 0.12f, 0.14f, 1},
         HatKind::TopHat,
         3800,
         {0.14f, 0.14f, 0.17f, 1}},
        {"ROYAL",
         {0.95f, 0.72f, 0.15f, 1},
         {1.00f, 0.85f, 0.20f, 1},
         HatKind::Crown,
         8000,
         {0.62f, 0.1f, 0.2f, 1}},
    };
    ASSERT_EQ(catalogue.runners.size(), runners.size());
    for (size_t i = 0; i < runners.size(); ++i) {
        const scenes::RunnerSkin& read = catalogue.runners[i];
        SCOPED_TRACE(runners[i].name);
        EXPECT_EQ(read.name, runners[i].name);
        EXPECT_EQ(read.price, runners[i].price);
        EXPECT_EQ(read.hatKind, runners[i].hatKind);
        EXPECT_EQ(read.body, runners[i].body);
        EXPECT_EQ(read.hat, runners[i].hat);
        EXPECT_EQ(read.trim, runners[i].trim);
    }

    const std::vector<scenes::BallStyle> balls = {
        {"CLASSIC", {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}, 0},
        {"NEON",
         {{1.00f, 0.10f, 0.55f, 1}, {0.60f, 1.00f, 0.10f, 1}, {0.10f, 0.90f, 1.00f, 1}},
         600},
        {"PASTEL",
         {{1.00f, 0.60f, 0.60f, 1}, {0.60f, 0.90f, 0.65f, 1}, {0.60f, 0.70f, 1.00f, 1}},
         2000},
        {"EMBER",
         {{1.00f, 0.35f, 0.05f, 1}, {0.95f, 0.85f, 0.10f, 1}, {0.55f, 0.15f, 0.85f, 1}},
         4500},
    };
    ASSERT_EQ(catalogue.balls.size(), balls.size());
    for (size_t i = 0; i < balls.size(); ++i) {
        const scenes::BallStyle& read = catalogue.balls[i];
        SCOPED_TRACE(balls[i].name);
        EXPECT_EQ(read.name, balls[i].name);
        EXPECT_EQ(read.price, balls[i].price);
        for (int kind = 0; kind < 3; ++kind) {
            EXPECT_EQ(read.kinds[kind], balls[i].kinds[kind]) << "kind " << kind;
        }
    }
}

// The smallest runner the reader accepts as a first entry: its price is 0, and its colours leave
// out the alpha. The cases below break one thing at a time in it.
const std::string kRunner =
    R"({"name": "A", "price": 0, "body": [1, 1, 1], "hat": "none", "hatColour": [1, 1, 1],
"trim": [0, 0, 0]})";
const std::string kBall =
    R"({"name": "A", "price": 0, "kinds": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]})";

// Both arguments are pasted in as raw JSON text, unchecked, so a case can pass something that is
// no list. Catalogue("[]", "{}") gives {"runners": [], "balls": {}}.
std::string Catalogue(const std::string& runners, const std::string& balls) {
    return R"({"runners": )" + runners + R"(, "balls": )" + balls + "}";
}

// kRunner with `field`'s value replaced by `value`.
std::string RunnerWith(const std::string& field, const std::string& value) {
    // The value is parsed as JSON, so a text needs quotes of its own: "5" sets a number, "\"B\"" a
    // string. A field name that kRunner lacks would be added, not refused, and the runner would
    // stay otherwise unchanged.
    nlohmann::json runner = nlohmann::json::parse(kRunner);
    runner[field] = nlohmann::json::parse(value);
    return runner.dump();
}

// Three numbers get an alpha of 1, while a fourth is kept as given. The values 0.5 and 0.25 are
// exact in binary, so comparing them for equality is sound.
TEST(ShopCatalogue, AColourMayLeaveOutItsAlpha) {
    const std::string text = Catalogue(
        "[" + RunnerWith("body", "[0.5, 0.25, 1]") + "]",
        R"([{"name": "A", "price": 0, "kinds": [[1, 0, 0, 0.5], [0, 1, 0], [0, 0, 1]]}])");
    scenes::ShopCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(scenes::ParseShopCatalogue(text, "catalogue.json", catalogue, error)) << error;
    EXPECT_EQ(catalogue.runners[0].body, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(catalogue.balls[0].kinds[0], (Color{1.0f, 0.0f, 0.0f, 0.5f}));
}

TEST(ShopCatalogue, WhatItCannotHoldIsNamedByEntryAndField) {
    // Named B so that it does not clash with kRunner's A. Listed twice after kRunner, it makes
    // entry 2 the first duplicate.
    const std::string second = RunnerWith("name", "\"B\"");
    // Positions count from 1 and entries from 0: in {"runners": [,]} the stray comma is the 14th
    // character, and the second runner is runners[1]. Bad prices such as -5 sit in the second
    // entry, since the first has to be 0 anyway. The 51 copies of kRunner all share one name, yet
    // the count is what gets reported, so it is checked before the names. A name of 33 letters is
    // one over the limit.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"{\"runners\": [,]}", "catalogue.json: line 1, column 14: not valid JSON"},
        {"[]", "catalogue.json: the catalogue must be a JSON object"},
        {R"({"balls": [])", "catalogue.json: line 1"},
        {Catalogue("[" + kRunner + "]", "{}"), "catalogue.json: balls must be a list"},
        {R"({"balls": )" + JsonListOf(kBall, 1) + "}", "catalogue.json: runners is missing"},
        {Catalogue("[]", JsonListOf(kBall, 1)), "runners must list at least one item"},
        {Catalogue(JsonListOf(kRunner, 51), JsonListOf(kBall, 1)),
         "runners has 51 entries; a shop tab holds at most 50"},
        {Catalogue("[" + RunnerWith("price", "5") + "]", JsonListOf(kBall, 1)),
         "runners[0].price must be 0: the first item is free and owned from the start"},
        {Catalogue("[" + kRunner + "," + RunnerWith("price", "-5") + "]", JsonListOf(kBall, 1)),
         "runners[1].price must be an integer in [0, 1000000000]"},
        {Catalogue("[" + kRunner + "," + RunnerWith("price", "2.5") + "]", JsonListOf(kBall, 1)),
         "runners[1].price must be an integer"},
        {Catalogue("[" + kRunner + "," + second + "," + second + "]", JsonListOf(kBall, 1)),
         "runners[2].name \"B\" is taken by an earlier item"},
        {Catalogue("[" + RunnerWith("name", "\"\"") + "]", JsonListOf(kBall, 1)),
         "runners[0].name must be a text of 1 to 32 characters"},
        {Catalogue("[" + RunnerWith("name", "\"" + std::string(33, 'N') + "\"") + "]",
                   JsonListOf(kBall, 1)),
         "runners[0].name must be a text of 1 to 32 characters"},
        {Catalogue("[" + RunnerWith("hat", "\"bowler\"") + "]", JsonListOf(kBall, 1)),
         "runners[0].hat must be one of \"none\", \"cap\", \"topHat\", \"crown\""},
        {Catalogue("[" + RunnerWith("body", "[1, 2, 0]") + "]", JsonListOf(kBall, 1)),
         "runners[0].body must be a colour [r, g, b] or [r, g, b, a] of numbers in [0, 1]"},
        {Catalogue("[" + RunnerWith("trim", "[1, 1]") + "]", JsonListOf(kBall, 1)),
         "runners[0].trim must be a colour"},
        {Catalogue("[" + RunnerWith("hatColour", "\"red\"") + "]", JsonListOf(kBall, 1)),
         "runners[0].hatColour must be a colour"},
        {Catalogue("[" + kRunner + "]", "[7]"), "balls[0] must be an object"},
        {Catalogue("[" + kRunner + "]", R"([{"name": "A", "price": 0, "kinds": [[1, 0, 0]]}])"),
         "balls[0].kinds must list 3 colours"},
        {Catalogue("[" + kRunner + "]",
                   R"([{"name": "A", "price": 0, "kinds": [[1, 0, 0], [0, -1, 0], [0, 0, 1]]}])"),
         "balls[0].kinds[1] must be a colour"},
    };
    for (const auto& c : cases) {
        // A new catalogue and error for each case, so no message can be left over from the one
        // before.
        scenes::ShopCatalogue catalogue;
        std::string error;
        EXPECT_FALSE(scenes::ParseShopCatalogue(c.text, "catalogue.json", catalogue, error))
            << c.text;
        // The expected text may be just part of the message; some cases leave out the file name or
        // the end of the sentence.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

TEST(ShopCatalogue, AFileThatCannotBeReadIsNamedWithItsPath) {
    TempDir dir;
    scenes::ShopCatalogue catalogue;
    std::string error;
    // The folder is still empty, so even shop/ is missing. The message has to give the full path,
    // which tells a player where the file was looked for.
    EXPECT_FALSE(scenes::LoadShopCatalogue(dir.Path(), catalogue, error));
    EXPECT_NE(error.find("the shop catalogue " + dir.Path() + "/shop/catalogue.json: "),
              std::string::npos)
        << error;

    fs::create_directory(dir.File("shop"));
    // Valid JSON of the wrong kind: the file can now be read, but its content is refused. The
    // reason comes first here and the path follows in brackets.
    WriteFile(dir.File("shop/catalogue.json"), "[]");
    EXPECT_FALSE(scenes::LoadShopCatalogue(dir.Path(), catalogue, error));
    EXPECT_NE(error.find("catalogue.json: the catalogue must be a JSON object (" + dir.Path() +
                         "/shop/catalogue.json)"),
              std::string::npos)
        << error;
}

// The game as a player starts it, on an asset folder whose catalogue is broken.
TEST(ShopCatalogue, WithAnUnusableCatalogueTheGameStopsAtStartWithCodeTwo) {
    TempDir dir;
    // Fonts and stages are linked from the built assets, so that the catalogue is the one thing
    // wrong with this folder.
    for (const char* folder : {"fonts", "stages"}) {
        fs::create_directory_symlink(std::string(JR_TEST_BINARY_DIR) + "/assets/" + folder,
                                     dir.File(folder));
    }
    // A real folder rather than a link, because the broken catalogue is written into it.
    fs::create_directory(dir.File("shop"));
    WriteFile(dir.File("shop/catalogue.json"), Catalogue("[" + kRunner + "]", "[]"));
    // The run needs no screen or sound card: the display variables are taken out and OpenAL gets
    // its null driver. JR_ASSET_ROOT points the game at the folder built above, and --data-dir
    // keeps its saved data in there too.
    app_test::GameRun run = app_test::RunGameProcess(
        {"--autoplay", "--frames", "60", "--data-dir", dir.File("data")},
        {"-u DISPLAY", "-u WAYLAND_DISPLAY", "ALSOFT_DRIVERS=null", "JR_ASSET_ROOT=" + dir.Path()},
        dir.Path());
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("balls must list at least one item"), std::string::npos) << run.err;
    // The exit code alone would not show how far the game got; a preferences file would mean that
    // it had gone on to save data.
    EXPECT_FALSE(fs::exists(dir.File("data/prefs.json"))) << "nothing ran";
}

}  // namespace
