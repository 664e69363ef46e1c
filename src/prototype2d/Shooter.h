#pragma once
// A turret that draws an aim line to the pointer and, on a tap, shoots a 2D ray and leaves a splat
// where it hits. The ray's direction is the pointer's world point itself, taken as a vector: it
// points from the turret to the pointer only when the turret stands at the world origin, which is
// where the playground puts it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class LineRenderer;
}

namespace game {

class Shooter : public platform::Component {
  public:
    // `layers`: the layers the shot can hit.
    explicit Shooter(int layers = 0) : splatterLayer(layers) {}

    // The splat to leave.
    platform::TemplatePtr splatter;

    int SplatterLayer() const { return splatterLayer; }
    platform::LineRenderer* AimLine() const { return lineRenderer.Get(); }

    void OnCreate() override;
    void OnUpdate() override;

  private:
    platform::Ref<platform::LineRenderer> lineRenderer;
    int splatterLayer;
};

}  // namespace game
