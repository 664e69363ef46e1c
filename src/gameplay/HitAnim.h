#pragma once
// A fade-out effect on a child of the effect object it removes. From its first frame it grows
// from nothing towards full size and fades its own material from opaque to clear at `speed`
// per second of game time, then destroys its parent object (its own object when it has none).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"

namespace game {

class HitAnim : public platform::Component {
  public:
    float speed = 1.0f;
    // The own material of the object's mesh renderer, taken on the first frame.
    platform::MaterialPtr material;
    platform::Color col;

    void OnStart() override;

  private:
    platform::Routine Fade();
};

}  // namespace game
