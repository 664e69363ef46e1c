// Stand-in for the gameplay bootstrap until its implementation is merged: it makes the game
// state on creation, fills the registry's game-state slot and starts play on the first tap that
// does not select a control. Delete this file when gameplay/GamePlayControler.cpp exists.

#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "state/StaticVariables.h"

namespace game {

bool GamePlayControler::ClickOnUI() const {
    auto* events = platform::ui::EventSystem::Current(GetEngine());
    return events && events->CurrentSelectedGameObject() != nullptr;
}

void GamePlayControler::DisplayObject(ObjectUpdate*, int) {}
void GamePlayControler::UnlockInitialObject(Objects&) {}

void GamePlayControler::OnCreate() {
    gameControler = std::make_shared<GameControler>();
    StaticVariables::gameControler = gameControler;
}

void GamePlayControler::OnUpdate() {
    if (!gameStart && GetInput().GetMouseButtonDown(0) && !ClickOnUI()) {
        gameStart = true;
        gameControler->SetGameStart(true);
    }
}

}  // namespace game
