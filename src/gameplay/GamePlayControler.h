#pragma once
// The gameplay bootstrap. On creation it makes the game state and the player data, fills the
// global registry and has the LevelDesigner on the same object place the stage of the stored
// level. Every frame it waits for the first tap outside the user interface and then starts play,
// once per scene load. Other components take the game state from `gameControler` on their first
// frame or later.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "state/GameControler.h"

namespace game {

class LevelDesigner;
class ObjectUpdate;
class Objects;

class GamePlayControler : public platform::Component {
  public:
    std::shared_ptr<GameControler> gameControler;

    // True when the event system's current selection handles pointer-down events (a button,
    // for example). It does not look at the pointer position.
    bool ClickOnUI() const;

    // Shop operations: show object `objIndex` on `ou` (when present); unlock object 0 of `obj`
    // when it is not unlocked yet.
    void DisplayObject(ObjectUpdate* ou, int objIndex);
    void UnlockInitialObject(Objects& obj);

    bool GameStartLatched() const { return gameStart; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    platform::Ref<LevelDesigner> levelDesigner;
    bool gameStart = false;
    // The scene's first frame: a press seen then was made before the level was ever on
    // screen (during the loading screen, or the slow frame that swapped the scenes in).
    long firstFrame_ = 0;
};

}  // namespace game
