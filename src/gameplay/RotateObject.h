#pragma once
// A prop that turns about its own Y axis at `speed` degrees per second of game time while the
// game waits for its first tap, and stops for good once play has started.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class GamePlayControler;

class RotateObject : public platform::Component {
  public:
    float speed = 20.0f;

    void OnStart() override;
    void OnUpdate() override;

  private:
    platform::Ref<GamePlayControler> curGame;
};

}  // namespace game
