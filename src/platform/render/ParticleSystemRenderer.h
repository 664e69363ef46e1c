#pragma once
// Draws the ParticleSystem on the same object as camera-facing quads. Each particle's colour
// is multiplied by the material colour, which is what effects tint to recolour a whole burst.

#include "platform/render/Renderer.h"

namespace platform {

class ParticleSystemRenderer : public Renderer {
  public:
    // Shrinks particles towards zero over their life when set.
    bool shrinkOverLifetime = false;
    // Fades particles out over their life when set.
    bool fadeOverLifetime = true;
};

}  // namespace platform
