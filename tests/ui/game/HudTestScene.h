#pragma once
// A headless scene for HUD tests: recording services, an in-memory store, the gameplay
// bootstrap alone (no track: the tests play the runner's part) and the real HUD, registered under
// both gameplay scene names, with a pointer the test drives.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "feedback/Vibration.h"
#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingAppEvents.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudScene.h"
#include "state/Constants.h"
#include "state/StaticMethods.h"
#include "state/StaticVariables.h"
#include "support/ScriptedGame.h"
#include "support/UiTestScene.h"
#include "ui/MainMenuControler.h"

namespace hudtest {

using platform::AnalyticsCall;
using platform::AppEventCall;
using platform::ProgressionStatus;

// One gameplay scene: the bootstrap, then the HUD in its slot.
inline void BuildTestGameplay(platform::SceneBuild& build) {
    platform::Scene& scene = build.GetScene();
    scene.CreateObject("GamePlay").AddComponent<game::GamePlayControler>();
    scene.CreateObject("EventSystem").AddComponent<platform::ui::EventSystem>();
    scenes::BuildHud(scene.CreateObject("Hud"));
}

class HudScene : public testsupport::ScriptedGame {
  public:
    explicit HudScene(platform::PreferenceValues stored = {}) : ScriptedGame(7, std::move(stored)) {
        engine.Scenes().Register("Brimvale", BuildTestGameplay);
        engine.Scenes().Register("MainGamePlay", BuildTestGameplay);
    }

    // Loads the gameplay scene and runs its first frame.
    void Start(const std::string& scene = "Brimvale") {
        EXPECT_TRUE(engine.Scenes().LoadSceneNow(scene));
        Frame();
    }
    // A tap on the track, away from every control.
    void TapTrack() { TapAt({540, 900}); }

    game::MainMenuControler& Menu() const {
        return *engine.FindObjectOfType<game::MainMenuControler>();
    }
    game::GameControler& State() const {
        return *engine.FindObjectOfType<game::GamePlayControler>()->gameControler;
    }
    // The first object of this name in the HUD, active or not.
    platform::SceneObject* Find(const std::string& name) const {
        platform::SceneObject* hud = &Menu().Owner();
        return FindBelow(*hud, name);
    }
    std::string TextOf(const std::string& name) const {
        platform::SceneObject* object = Find(name);
        auto* text = object ? object->GetComponent<platform::ui::Text>() : nullptr;
        return text ? text->text : "<no text " + name + ">";
    }

    int StoredInt(const char* key) const { return store.GetInt(key); }

    std::vector<AnalyticsCall> Progressions() const {
        std::vector<AnalyticsCall> found;
        for (const auto& call : analytics.Calls()) {
            if (call.kind == AnalyticsCall::Kind::Progression) {
                found.push_back(call);
            }
        }
        return found;
    }
    std::vector<AppEventCall> Events() const {
        std::vector<AppEventCall> found;
        for (const auto& call : appEvents.Calls()) {
            if (call.kind == AppEventCall::Kind::LogEvent) {
                found.push_back(call);
            }
        }
        return found;
    }
    int HapticCount(platform::HapticKind kind) const {
        int count = 0;
        for (const auto& request : haptics.Delivered()) {
            count += request.type == platform::HapticRequest::Type::Haptic && request.kind == kind;
        }
        return count;
    }

  private:
    static platform::SceneObject* FindBelow(platform::SceneObject& object,
                                            const std::string& name) {
        if (object.Name() == name) {
            return &object;
        }
        platform::Transform& t = object.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            if (auto* found = FindBelow(t.GetChild(i).Object(), name)) {
                return found;
            }
        }
        return nullptr;
    }
};

inline platform::PreferenceValues StoredLevelAndCoins(int level, int coins) {
    platform::MemoryPreferenceStore seed;
    seed.SetInt(game::Constants::s_strCurrentLevelDataString, level);
    seed.SetInt(game::Constants::s_strCoinCountDataString, coins);
    return seed.Values();
}

}  // namespace hudtest
