
#include "gameplay/GamePlayControler.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "feedback/SoundControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/LevelDesigner.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiBehaviour.h"
#include "state/Objects.h"
#include "state/StaticVariables.h"

namespace game {

void GamePlayControler::OnCreate() {
    GetEngine().GetTime().targetFrameRate = 60;

    StaticVariables::gameControler = std::make_shared<GameControler>();
    gameControler = StaticVariables::gameControler;

    // The sound player is made by the start-up scene; a gameplay scene opened on its own (tests,
    // --scene) simply has no sound rather than failing here.
    StaticVariables::soundControler = SoundControler::instance;
    // The player creates its settings in its own OnStart, so they are null here if it has not had
    // its first frame. With no player at all, the registry's settings stay as they were.
    if (SoundControler* sound = SoundControler::instance.Get()) {
        StaticVariables::settings = sound->settings;
    }
    StaticVariables::playerData = std::make_shared<PlayerData>();

    levelDesigner = Owner().GetComponent<LevelDesigner>();
    int level = gameControler->CurrentLevel();
    if (LevelDesigner* designer = levelDesigner.Get()) {
        designer->Initialise(level);
    }

    // The callback holds the shared state and the engine, not this component's members. The ring
    // and the runner are searched for on each call, so it copes with either being absent.
    std::shared_ptr<GameControler> state = gameControler;
    platform::Engine* engine = &GetEngine();
    GetEngine().AddSummaryProvider(this, [state, engine](nlohmann::json& summary) {
        JuggleObjects* ring = engine->FindObjectOfType<JuggleObjects>();
        summary["ringBalls"] = ring ? ring->GetTransform().ChildCount() : 0;
        summary["gameStart"] = state->GameStart();
        summary["gameOver"] = state->GameOver();
        summary["levelComplete"] = state->LevelComplete();
        summary["pause"] = state->Pause();
        summary["multiplyer"] = state->Multiplyer();
        // Where the runner is, so scripted and browser tests can tell that steering moved it.
        if (PlayerControler* runner = engine->FindObjectOfType<PlayerControler>()) {
            const platform::Vector3 at = runner->GetTransform().Position();
            // Keeps three decimals: 1.23456 becomes 1.235, while -0.0004 rounds to negative zero,
            // which adding 0.0 makes positive.
            summary["runnerX"] = std::round(at.x * 1000.0) / 1000.0 + 0.0;  // no "-0"
            summary["runnerZ"] = std::round(at.z * 1000.0) / 1000.0 + 0.0;
        }
    });
}

void GamePlayControler::OnUpdate() {
    if (!GetInput().GetMouseButtonDown(0)) {
        return;
    }
    if (gameStart) {
        return;
    }
    if (ClickOnUI() || !PressBelongsToGame()) {
        return;
    }
    if (gameControler->Pause()) {
        return;
    }
    gameControler->SetGameStart(true);
    gameStart = true;
}

bool GamePlayControler::PressBelongsToGame() const {
    platform::ui::EventSystem* events = platform::ui::EventSystem::Current(GetEngine());
    return !events || events->PressBelongsToGame();
}

bool GamePlayControler::ClickOnUI() const {
    // Without an event system or a selection, the press counts as outside the interface.
    platform::ui::EventSystem* events = platform::ui::EventSystem::Current(GetEngine());
    if (!events) {
        return false;
    }
    platform::SceneObject* selected = events->CurrentSelectedGameObject();
    if (!selected) {
        return false;
    }
    for (auto* behaviour : selected->GetComponents<platform::ui::UiBehaviour>()) {
        // The handled events form a bit mask, so a behaviour that handles pointer-down among
        // others matches.
        if (behaviour->HandledPointerEvents() & platform::ui::kPointerDown) {
            return true;
        }
    }
    return false;
}

}  // namespace game
