// Five minutes of headless play by the autoplay bot from an empty store: levels must follow one
// another and the payouts reach the stored balance.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "platform/services/FilePreferenceStore.h"
#include "state/Constants.h"

namespace {

TEST(AutoplaySoak, FiveMinutesFromAnEmptyStoreAdvanceTheLevelAndTheBalance) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("jr-hud-soak-" + std::to_string(::getpid()));
    fs::remove_all(dir);

    scenes::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 5;
    options.dataDir = dir.string();
    options.frames = 5 * 60 * 60;
    ASSERT_EQ(scenes::RunGame(options), 0);

    platform::FilePreferenceStore stored(dir.string());
    EXPECT_GT(stored.GetInt(game::Constants::s_strCurrentLevelDataString), 1);
    // A level takes the bot under half a minute with its panels and reload; a bot that keeps
    // losing one stage stays far below this.
    EXPECT_GE(stored.GetInt(game::Constants::s_strCurrentLevelDataString), 8);
    EXPECT_GT(stored.GetInt(game::Constants::s_strCoinCountDataString), 0);
    fs::remove_all(dir);
}

}  // namespace
