#pragma once
// A burst of the block's colour where a block breaks: on an Obstacle when its hits left reach 0,
// on a Multiplier block at its tenth hit. The block is removed at the end of that frame, so the
// burst is made while it still stands, in its colour, at the middle of its body.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class MeshRenderer;
}

namespace game {

class BreakBurst : public platform::Component {
  public:
    // The burst object is removed this long after it was made.
    static constexpr float kBurstSeconds = 1.5f;

    // The effect; its child 0 carries the particles that take the block's colour.
    platform::TemplatePtr burst;
    // The block's body, whose colour and centre the burst takes.
    platform::Ref<platform::MeshRenderer> body;

    bool Burst() const { return done; }

    void OnUpdate() override;

  private:
    bool Broken() const;

    bool armed = false;
    bool done = false;
};

}  // namespace game
