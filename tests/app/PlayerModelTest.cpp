// The bot's player models: their hands lag, stray and lapse as their model says, repeat exactly
// for a seed, leave the game's own random numbers alone, and a model's whole run repeats too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameProcess.h"
#include "app/PlayerHands.h"
#include "app/PlayerModel.h"
#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"
#include "platform/core/StateHash.h"
#include "platform/input/Input.h"
#include "state/Constants.h"
#include "support/GameplayFixture.h"
#include "support/TempDir.h"

namespace {

using scenes::BotPlan;
using scenes::FindPlayerModel;
using scenes::PlayerHands;

std::vector<BotPlan> ActOnSteps(PlayerHands& hands, int frames) {
    hands.NewAttempt(0.0f);
    std::vector<BotPlan> acted;
    for (int frame = 0; frame < frames; ++frame) {
        // The target jumps from one lane to another every second.
        const float x = (frame / 60) % 2 == 0 ? -3.0f : 3.0f;
        acted.push_back(hands.Act({x, frame % 7 == 0}));
    }
    return acted;
}

TEST(PlayerModels, TheNamedModelsExistAndOnlyThePlainBotIsPerfect) {
    for (const char* name : {"skilled", "casual", "novice"}) {
        const scenes::PlayerModel* model = FindPlayerModel(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_FALSE(model->Perfect()) << name;
    }
    ASSERT_NE(FindPlayerModel("perfect"), nullptr);
    EXPECT_TRUE(FindPlayerModel("perfect")->Perfect());
    EXPECT_EQ(FindPlayerModel("Casual"), nullptr) << "names are exact";
    const scenes::PlayerModel& casual = *FindPlayerModel("casual");
    EXPECT_GE(casual.reactionMinSeconds, 0.2f);
    EXPECT_LE(casual.reactionMaxSeconds, 0.3f);
}

TEST(PlayerModels, HandsActOnWhatWasSeenAReactionDelayAgo) {
    // Only the delay: no noise, lapses or missed taps, so the lag shows exactly.
    scenes::PlayerModel delayOnly{
        .name = "delay", .reactionMinSeconds = 0.25f, .reactionMaxSeconds = 0.25f};
    PlayerHands hands(delayOnly, 5);
    const std::vector<BotPlan> acted = ActOnSteps(hands, 180);
    ASSERT_EQ(hands.ReactionFrames(), 15);
    for (int frame = 0; frame < 15; ++frame) {
        EXPECT_EQ(acted[frame].x, 0.0f) << "frame " << frame << ": nothing seen long enough yet";
        EXPECT_FALSE(acted[frame].fire);
    }
    // The jump to the right lane at frame 60 reaches the hands at frame 75.
    EXPECT_EQ(acted[74].x, -3.0f);
    EXPECT_EQ(acted[75].x, 3.0f);
    EXPECT_TRUE(acted[15].fire) << "the fire seen at frame 0";
    EXPECT_FALSE(acted[16].fire);
}

TEST(PlayerModels, EachModelRepeatsForASeedAndDiffersAcrossSeeds) {
    for (const char* name : {"skilled", "casual", "novice"}) {
        SCOPED_TRACE(name);
        const scenes::PlayerModel& model = *FindPlayerModel(name);
        PlayerHands a(model, 3);
        PlayerHands b(model, 3);
        PlayerHands c(model, 4);
        const std::vector<BotPlan> first = ActOnSteps(a, 1200);
        const std::vector<BotPlan> again = ActOnSteps(b, 1200);
        const std::vector<BotPlan> other = ActOnSteps(c, 1200);
        int same = 0;
        int differ = 0;
        int strayed = 0;
        for (size_t i = 0; i < first.size(); ++i) {
            same += first[i].x == again[i].x && first[i].fire == again[i].fire;
            differ += first[i].x != other[i].x;
            strayed += first[i].x != -3.0f && first[i].x != 3.0f && first[i].x != 0.0f;
        }
        EXPECT_EQ(same, 1200);
        EXPECT_GT(differ, 100);
        EXPECT_GT(strayed, 600) << "aim noise moves most frames off the lane";
    }
}

// A model's run repeats for a seed, takes another course than the plain bot's, and the
// engine's generator (which the game draws from) stays the game's alone.
TEST(PlayerModels, AModelsLevelRepeatsAndLeavesTheGamesRandomNumbersAlone) {
    struct Run {
        std::string hash;
        std::uint64_t draws;
    };
    auto play = [](const char* model) {
        testsupport::GameplayFixture f(11);
        f.store.SetInt(game::Constants::s_strCurrentLevelDataString, 1);
        f.engine.GetInput().SetSource(
            scenes::MakeAutoplay(f.engine, model ? FindPlayerModel(model) : nullptr));
        f.Load();
        // Before the start tap nothing but the game has drawn.
        f.Step(10);
        const std::uint64_t draws = f.engine.GetRandom().Draws();
        f.Step(590);
        return Run{platform::HashText(platform::HashSceneState(f.engine)), draws};
    };
    const Run plain = play(nullptr);
    const Run casual = play("casual");
    const Run again = play("casual");
    EXPECT_EQ(casual.hash, again.hash);
    EXPECT_NE(casual.hash, plain.hash);
    EXPECT_EQ(casual.draws, plain.draws);
    EXPECT_EQ(play("perfect").hash, plain.hash) << "the perfect model is the plain bot";
}

TEST(PlayerModels, AnUnknownModelIsRefusedWithTheKnownNames) {
    platform::testing::TempDir dir;
    app_test::GameRun run = app_test::RunGameProcess(
        {"--autoplay", "sloppy", "--headless", "--frames", "5", "--data-dir", dir.Path()},
        {"-u DISPLAY", "-u WAYLAND_DISPLAY", "ALSOFT_DRIVERS=null"}, dir.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("sloppy"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("perfect, skilled, casual, novice"), std::string::npos) << run.err;
}

}  // namespace
