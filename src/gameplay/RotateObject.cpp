#include "gameplay/RotateObject.h"

#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"

namespace game {

void RotateObject::OnStart() {
    curGame = GetEngine().FindObjectOfType<GamePlayControler>();
}

void RotateObject::OnUpdate() {
    // Without a bootstrap there is no first tap to wait for: the prop keeps turning.
    if (curGame && curGame->gameControler && curGame->gameControler->GameStart()) {
        return;
    }
    GetTransform().Rotate({0.0f, speed * GetTime().deltaTime, 0.0f});
}

}  // namespace game
