#pragma once
// Leaves a splat wherever a tap lands on a splattable 2D collider, found along the main camera's
// ray through the pointer.

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace game {

class SplashOnTap : public platform::Component {
  public:
    // `layers`: the layers a tap can hit.
    explicit SplashOnTap(int layers = 0) : splatterLayer(layers) {}

    // The splat to leave.
    platform::TemplatePtr splatter;

    int SplatterLayer() const { return splatterLayer; }

    void OnUpdate() override;

  private:
    int splatterLayer;
};

}  // namespace game
