// Every stage can be finished: the autoplay bot plays each of the five stages from its start,
// headless and with a fixed seed, and must complete it. The state it finishes in is compared
// with the stored hash for that stage (golden/bot-stages.json): any change of the game's course
// shows. When gameplay changes on purpose, `make golden` stores the new values.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Autoplay.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/LevelDesigner.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/core/StateHash.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "state/Constants.h"
#include "support/GameplayFixture.h"

namespace {

// What stood around the runner when the run was lost, for the failure message.
std::string Surroundings(platform::Engine& engine, const platform::Vector3& at) {
    std::string text;
    for (platform::SceneObject* obstacle : engine.FindAllWithTag("Obstacle")) {
        const platform::Vector3 p = obstacle->GetTransform().Position();
        if (p.z > at.z - 4.0f && p.z < at.z + 4.0f) {
            text += " " + obstacle->Name() + "@(" + std::to_string(p.x) + "," +
                    std::to_string(p.z) + ")";
            if (auto* box = obstacle->GetComponent<platform::BoxCollider>()) {
                text += " w" + std::to_string(box->size.x) + " d" + std::to_string(box->size.z);
            }
        }
    }
    return text;
}

const std::string kGoldenFile = std::string(JR_TEST_SOURCE_DIR) + "/app/golden/bot-stages.json";

nlohmann::json ReadGolden() {
    std::ifstream in(kGoldenFile);
    nlohmann::json golden = nlohmann::json::parse(in, nullptr, false);
    return golden.is_object() ? golden : nlohmann::json::object();
}

// With JR_UPDATE_GOLDEN=1 (what `make golden` sets) the stage's value is stored, not compared.
void CheckGolden(int level, long frames, const std::string& hash) {
    const std::string key = "stage" + std::to_string(level);
    const nlohmann::json value = {{"frames", frames}, {"hash", hash}};
    const char* update = std::getenv("JR_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        nlohmann::json golden = ReadGolden();
        golden[key] = value;
        std::ofstream(kGoldenFile) << golden.dump(2) << "\n";
        return;
    }
    EXPECT_EQ(ReadGolden()[key], value)
        << "the bot's run through stage " << level << " ended in another state than stored in "
        << kGoldenFile << ". If gameplay changed on purpose, store the new values with "
        << "`make golden` and commit the file; otherwise the game has lost its determinism.";
}

class BotStages : public ::testing::TestWithParam<int> {};

TEST_P(BotStages, TheBotCompletesTheStage) {
    const int level = GetParam();
    testsupport::GameplayFixture f(11);
    f.store.SetInt(game::Constants::s_strCurrentLevelDataString, level);
    f.engine.GetInput().SetSource(scenes::MakeAutoplay(f.engine));
    f.Load();
    auto* bootstrap = f.engine.FindObjectOfType<game::GamePlayControler>();
    ASSERT_NE(bootstrap, nullptr);
    ASSERT_EQ(f.engine.FindObjectOfType<game::LevelDesigner>()->levelIndex, level);
    game::GameControler& state = *bootstrap->gameControler;
    auto* runner = f.engine.FindObjectOfType<game::PlayerControler>();
    ASSERT_NE(runner, nullptr);
    long frames = 0;
    for (int frame = 0; frame < 60 * 60 && !state.LevelComplete(); ++frame) {
        f.Step();
        ++frames;
        if (state.GameOver()) {
            const platform::Vector3 at = runner->GetTransform().Position();
            FAIL() << "stage " << level << " lost at frame " << frame << ", runner at (" << at.x
                   << ", " << at.z << "), near:" << Surroundings(f.engine, at);
        }
    }
    EXPECT_TRUE(state.LevelComplete()) << "stage " << level;
    EXPECT_GT(runner->coinCount, 10) << "stage " << level;
    CheckGolden(level, frames, platform::HashText(platform::HashSceneState(f.engine)));
}

INSTANTIATE_TEST_SUITE_P(EachStage, BotStages, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
