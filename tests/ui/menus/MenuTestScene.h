#pragma once
// A headless gameplay scene for the menu tests: an in-memory store, recording haptics, a sound
// player with a "Touch" sound on a silent audio device, the bootstrap, the real HUD and the menu
// panels, with a pointer the test drives through the event system.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "feedback/SoundControler.h"
#include "feedback/Vibration.h"
#include "gameplay/GamePlayControler.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudScene.h"
#include "scenes/MenuPanels.h"
#include "state/StaticMethods.h"
#include "state/StaticVariables.h"
#include "support/ScriptedGame.h"
#include "support/ShippedCatalogue.h"
#include "support/UiTestScene.h"
#include "ui/MainMenuControler.h"

namespace menutest {

using platform::HapticKind;
using platform::SceneObject;

inline scenes::MenuParts& BuiltMenus() {
    static scenes::MenuParts parts;
    return parts;
}

// The bootstrap, an event system, the HUD and the menus on the HUD's canvas.
inline void BuildMenuGameplay(platform::SceneBuild& build) {
    platform::Scene& scene = build.GetScene();
    auto* bootstrap = scene.CreateObject("GamePlay").AddComponent<game::GamePlayControler>();
    scene.CreateObject("EventSystem").AddComponent<platform::ui::EventSystem>();
    SceneObject& hudSlot = scene.CreateObject("Hud");
    scenes::HudParts hud = scenes::BuildHud(hudSlot);
    scenes::MenuLinks links;
    links.startupContainer = hud.menu->startupContainer.Get();
    links.bootstrap = bootstrap;
    links.hud = hud.menu;
    BuiltMenus() = scenes::AddMenus(hudSlot, links, testsupport::ShippedCatalogue());
}

class MenuScene : public testsupport::ScriptedGame {
  public:
    explicit MenuScene(platform::PreferenceValues stored = {})
        : ScriptedGame(3, std::move(stored)) {
        engine.Scenes().Register("Brimvale", BuildMenuGameplay);
        engine.Scenes().Register("Kestrelmoor", [](platform::SceneBuild&) {});
    }
    ~MenuScene() {
        engine.Scenes().UnloadAll();
        BuiltMenus() = {};
    }

    // The sound player (as the start-up scene has it), then the gameplay scene's first frame.
    void Start() {
        game::SoundsScript touch;
        touch.name = "Touch";
        touch.clip =
            std::make_shared<platform::AudioClip>("Touch", 1000, std::vector<float>(2000, 0.25f));
        sound = engine.CreateObject("Sounds").AddComponent<game::SoundControler>(
            std::vector<game::SoundsScript>{touch});
        Frame();
        EXPECT_TRUE(engine.Scenes().LoadSceneNow("Brimvale"));
        Frame();
        haptics.Clear();
    }
    using ScriptedGame::TapOn;
    template <class T>
    void TapOn(const T* component) {
        TapOn(component->Owner());
    }

    scenes::MenuParts& Menus() const { return BuiltMenus(); }
    game::MainMenuControler& Hud() const {
        return *engine.FindObjectOfType<game::MainMenuControler>();
    }
    game::GameControler& State() const {
        return *engine.FindObjectOfType<game::GamePlayControler>()->gameControler;
    }

    // Whether the touch sound started since the last call (it is stopped again here).
    bool TouchSoundPlayed() {
        platform::AudioSource* source = sound->sounds.at(0).source.Get();
        bool playing = source && source->IsPlaying();
        sound->StopSound("Touch");
        return playing;
    }
    std::vector<HapticKind> Haptics() const {
        std::vector<HapticKind> kinds;
        for (const auto& request : haptics.Delivered()) {
            kinds.push_back(request.kind);
        }
        return kinds;
    }

    game::SoundControler* sound = nullptr;
};

inline SceneObject& ChildObject(const platform::Component* component, int index) {
    return component->GetTransform().GetChild(index).Object();
}

}  // namespace menutest
