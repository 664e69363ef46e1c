// Process start: the start-up scene, and the bring-up for runs that open in a gameplay scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "HudTestScene.h"
#include "analytics/LoadObjects.h"
#include "feedback/SoundControler.h"
#include "scenes/ProcessObjects.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StartupScene.h"
#include "state/Constants.h"

namespace {

using hudtest::HudScene;
using platform::AnalyticsCall;
using platform::AppEventCall;

int Initialisations(const HudScene& hud) {
    int count = 0;
    for (const auto& call : hud.analytics.Calls()) {
        count += call.kind == AnalyticsCall::Kind::Initialise;
    }
    for (const auto& call : hud.appEvents.Calls()) {
        count += call.kind == AppEventCall::Kind::Initialise;
    }
    return count;
}

TEST(StartupScene, IsWhereTheProcessOpens) {
    EXPECT_STREQ(scenes::kStartupScene, "Startup");
    platform::Engine engine;
    scenes::RegisterGameScenes(engine.Scenes());
    EXPECT_TRUE(engine.Scenes().IsRegistered("Startup"));
}

TEST(StartupScene, BringsUpTheServicesAndLoadsBrimvaleBehindTheBar) {
    HudScene hud;
    hud.engine.Scenes().Register(scenes::kStartupSceneName, scenes::BuildStartupScene);
    hud.Start(scenes::kStartupSceneName);
    EXPECT_EQ(Initialisations(hud), 2) << "analytics and app events, once each";
    ASSERT_TRUE(game::SoundControler::instance);
    ASSERT_TRUE(game::LoadObjects::instance);
    ASSERT_TRUE(game::SoundControler::instance->settings);

    for (int i = 0; i < 30 && hud.engine.Scenes().ActiveSceneName() != "Brimvale"; ++i) {
        hud.Frame();
    }
    EXPECT_EQ(hud.engine.Scenes().ActiveSceneName(), "Brimvale");
    hud.Frame();
    EXPECT_TRUE(game::SoundControler::instance) << "the sound player survives the load";
    EXPECT_TRUE(game::LoadObjects::instance);
    EXPECT_EQ(Initialisations(hud), 2);
    ASSERT_FALSE(hud.Progressions().empty()) << "the HUD of Brimvale reported its start";
    EXPECT_EQ(hud.Progressions()[0].level, "1");
    // The initialisation comes before the first report.
    EXPECT_EQ(hud.analytics.Calls().front().kind, AnalyticsCall::Kind::Initialise);

    // The HUD's touch sound goes through the live sound player to the device.
    const auto& entries = game::SoundControler::instance->sounds;
    auto touch = std::find_if(entries.begin(), entries.end(), [](const game::SoundsScript& e) {
        return e.name == game::Constants::s_strTouchSound;
    });
    ASSERT_NE(touch, entries.end());
    ASSERT_TRUE(touch->source);
    EXPECT_FALSE(touch->source->IsPlaying());
    hud.Menu().PlayTouchSound();
    EXPECT_TRUE(touch->source->IsPlaying());
}

TEST(ProcessObjects, BroughtUpBeforeAGameplaySceneSurviveItsLoad) {
    HudScene hud;
    scenes::BringUpProcessObjects(hud.engine);
    scenes::BringUpProcessObjects(hud.engine);  // a second call adds nothing
    EXPECT_EQ(hud.engine.FrameCount(), 0) << "the bring-up frame does not count";
    ASSERT_TRUE(game::SoundControler::instance) << "up before the first scene";
    EXPECT_TRUE(game::SoundControler::instance->settings);
    EXPECT_EQ(Initialisations(hud), 2);
    scenes::RegisterGameScenes(hud.engine.Scenes());
    hud.Start("Brimvale");
    EXPECT_EQ(game::StaticVariables::soundControler.Get(), game::SoundControler::instance.Get())
        << "the first level's bootstrap found the sound player";
    EXPECT_TRUE(game::StaticVariables::settings);
    EXPECT_TRUE(game::SoundControler::instance);
    EXPECT_TRUE(game::LoadObjects::instance);
    EXPECT_EQ(Initialisations(hud), 2);
    EXPECT_EQ(hud.engine.Scenes().PersistentScene().RootCount(), 2);
    EXPECT_TRUE(hud.engine.Scenes().LoadScene("MainGamePlay"));
    hud.Frames(2);
    EXPECT_TRUE(game::SoundControler::instance);
    EXPECT_EQ(Initialisations(hud), 2);
}

}  // namespace
