/*
 * Checks that the component starts both recorded services once, on its first frame, that it
 * outlives scene loads, and that it runs without any services. The fixture hands recorders to the
 * engine and registers one scene with the component and one without; the tests count the recorded
 * calls after stepping frames.
 */
#include "analytics/LoadObjects.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingAppEvents.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class LoadObjectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before a scene is loaded, so the component finds the recorders on its first frame.
        engine.GetServices().analytics = &analytics;
        engine.GetServices().appEvents = &appEvents;
        engine.Scenes().Register("Start", [](platform::SceneBuild& build) {
            build.GetScene().CreateObject("LoadObjects").AddComponent<LoadObjects>();
        });
        engine.Scenes().Register("Brimvale", [](platform::SceneBuild& build) {
            build.GetScene().CreateObject("Track");
        });
    }

    size_t Initialisations() const {
        size_t n = 0;
        for (const auto& call : analytics.Calls()) {
            n += call.kind == platform::AnalyticsCall::Kind::Initialise ? 1 : 0;
        }
        return n;
    }
    size_t AppEventInitialisations() const {
        size_t n = 0;
        for (const auto& call : appEvents.Calls()) {
            n += call.kind == platform::AppEventCall::Kind::Initialise ? 1 : 0;
        }
        return n;
    }

    platform::RecordingAnalytics analytics;
    platform::RecordingAppEvents appEvents;
    // Declared last and so destroyed first, while the recorders it was given still exist.
    platform::Engine engine;
};

TEST_F(LoadObjectsTest, InitialisesBothServicesOnceOnItsFirstFrame) {
    EXPECT_TRUE(engine.Scenes().LoadSceneNow("Start"));
    EXPECT_TRUE(analytics.Calls().empty()) << "initialised on creation, before its first frame";
    EXPECT_TRUE(appEvents.Calls().empty());

    // Ten frames rather than one, so a service started again on a later frame would show in the
    // counts.
    for (int i = 0; i < 10; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_EQ(Initialisations(), 1u);
    // The total equals the count of initialisations, so no call of another kind was made either.
    EXPECT_EQ(analytics.Calls().size(), 1u);
    EXPECT_EQ(AppEventInitialisations(), 1u);
    EXPECT_EQ(appEvents.Calls().size(), 1u);
    ASSERT_TRUE(LoadObjects::instance);
    EXPECT_EQ(LoadObjects::instance.Get(), engine.FindObjectOfType<LoadObjects>());
}

TEST_F(LoadObjectsTest, SurvivesSceneLoadsAndNeverInitialisesAgain) {
    EXPECT_TRUE(engine.Scenes().LoadSceneNow("Start"));
    engine.Step(kFrame);
    LoadObjects* first = LoadObjects::instance.Get();
    ASSERT_NE(first, nullptr);

    for (int load = 0; load < 3; ++load) {
        EXPECT_TRUE(engine.Scenes().LoadScene("Brimvale"));
        // Stepping between loads gives a second initialisation or a lost instance the chance to
        // show.
        engine.Step(kFrame);
        engine.Step(kFrame);
    }
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Brimvale");
    EXPECT_EQ(LoadObjects::instance.Get(), first) << "destroyed by a scene load";
    EXPECT_EQ(first->Owner().GetScene(), &engine.Scenes().PersistentScene());
    EXPECT_EQ(Initialisations(), 1u);
    EXPECT_EQ(AppEventInitialisations(), 1u);
}

// Uses a bare engine instead of the fixture, so neither recorder is set.
TEST(LoadObjectsWithoutServicesTest, StartsWithoutServices) {
    platform::Engine engine;
    engine.CreateObject("LoadObjects").AddComponent<LoadObjects>();
    engine.Step(kFrame);
    EXPECT_TRUE(LoadObjects::instance);
}

}  // namespace
}  // namespace game
