// Every stage can be finished: the autoplay bot plays each of the five stages from its start,
// headless and with a fixed seed, and must complete it.

#include <gtest/gtest.h>

#include <string>

#include "app/Autoplay.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/LevelDesigner.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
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
    for (int frame = 0; frame < 60 * 60 && !state.LevelComplete(); ++frame) {
        f.Step();
        if (state.GameOver()) {
            const platform::Vector3 at = runner->GetTransform().Position();
            FAIL() << "stage " << level << " lost at frame " << frame << ", runner at (" << at.x
                   << ", " << at.z << "), near:" << Surroundings(f.engine, at);
        }
    }
    EXPECT_TRUE(state.LevelComplete()) << "stage " << level;
    EXPECT_GT(runner->coinCount, 10) << "stage " << level;
}

INSTANTIATE_TEST_SUITE_P(EachStage, BotStages, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
