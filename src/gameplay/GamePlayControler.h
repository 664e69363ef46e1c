#pragma once
// The gameplay bootstrap. On creation it makes the game state and the player data, fills the
// global registry and has the LevelDesigner on the same object place the stage of the stored
// level. Every frame it waits for the first tap outside the user interface and then starts play,
// once per scene load. A press that went down on a button or a panel, or that was not aimed at
// this screen (made before it was shown, or the end of a double tap on a button that is gone),
// never starts it. Other components take the game state from `gameControler` on their first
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
    // Whether this frame's press went down on the track rather than on the UI, and was aimed
    // at this screen (see EventSystem::PressBelongsToGame); true without an event system.
    bool PressBelongsToGame() const;

    // Shop operations: show object `objIndex` on `ou` (when present); unlock object 0 of `obj`
    // when it is not unlocked yet.
    void DisplayObject(ObjectUpdate* ou, int objIndex);
    void UnlockInitialObject(Objects& obj);

    bool GameStartLatched() const { return gameStart; }

    void OnCreate() override;
    void OnUpdate() override;

  private:
    platform::Ref<LevelDesigner> levelDesigner;
    bool gameStart = false;
};

}  // namespace game
