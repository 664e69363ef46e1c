#pragma once
// Lays a row of track balls: on its first frame it clears whatever stands under it and puts
// `ballCount` copies of `ballObject` along its own forward axis, `gap` apart, starting at itself,
// each of kind `ballType`.

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace game {

class BallSpanner : public platform::Component {
  public:
    int ballCount = 10;
    // Must carry a Ball.
    platform::TemplatePtr ballObject;
    float gap = 1.0f;
    int ballType = 0;

    void SpanBalls();
    // Removes every child at once, not at the end of the frame.
    void DestroyBalls();

    void OnStart() override;
};

}  // namespace game
