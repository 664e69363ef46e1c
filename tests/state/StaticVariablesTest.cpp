#include "state/StaticVariables.h"

#include <gtest/gtest.h>

#include "support/StateStore.h"

namespace game {
namespace {

// Stand-in for the gameplay bootstrap of one scene: it fills the registry on creation and keeps
// its own reference to the game state, as every component of the scene reaches it through it.
struct SceneBootstrap {
    SceneBootstrap() {
        gameControler = std::make_shared<GameControler>();
        StaticVariables::gameControler = gameControler;
        StaticVariables::settings = processSettings;
        StaticVariables::playerData = std::make_shared<PlayerData>();
    }
    std::shared_ptr<GameControler> gameControler;
    inline static std::shared_ptr<Settings> processSettings;
};

class StaticVariablesTest : public ::testing::Test {
  protected:
    void SetUp() override { SceneBootstrap::processSettings = std::make_shared<Settings>(); }
    void TearDown() override {
        StaticVariables::gameControler.reset();
        StaticVariables::settings.reset();
        StaticVariables::playerData.reset();
        SceneBootstrap::processSettings.reset();
    }
    testsupport::ScopedStateStore scoped;
};

TEST_F(StaticVariablesTest, EachLoadBringsNewGameStateAndKeepsSettings) {
    auto firstScene = std::make_unique<SceneBootstrap>();
    firstScene->gameControler->SetGameOver(true);
    std::weak_ptr<GameControler> oldGame = StaticVariables::gameControler;
    std::weak_ptr<PlayerData> oldPlayer = StaticVariables::playerData;
    Settings* settings = StaticVariables::settings.get();

    // The next scene is built while the old one still exists (background load).
    auto secondScene = std::make_unique<SceneBootstrap>();
    EXPECT_NE(StaticVariables::gameControler, oldGame.lock());
    EXPECT_NE(StaticVariables::playerData, oldPlayer.lock());
    EXPECT_EQ(StaticVariables::gameControler, secondScene->gameControler);
    EXPECT_FALSE(StaticVariables::gameControler->GameOver());
    EXPECT_EQ(StaticVariables::settings.get(), settings);
    EXPECT_TRUE(oldPlayer.expired());

    // The old scene still reads its own, intact game state until it is gone.
    ASSERT_FALSE(oldGame.expired());
    EXPECT_TRUE(firstScene->gameControler->GameOver());
    firstScene.reset();
    EXPECT_TRUE(oldGame.expired());
}

TEST_F(StaticVariablesTest, SoundPlayerSlotIsAWeakHandleThatStartsEmpty) {
    EXPECT_FALSE(StaticVariables::soundControler);
    SceneBootstrap scene;
    EXPECT_EQ(StaticVariables::soundControler.Get(), nullptr);
}

}  // namespace
}  // namespace game
