#pragma once
// A paint splat. On its first frame it takes one of its shapes (materials) at random and its
// style: a random translucent colour, or `splatColor` when `randomColor` is off, and a random
// spin about Z. Then it fades by 0.1 alpha per second of game time and removes itself once
// transparent, so a splat of alpha 1 lasts 10 s and one of alpha 0 is gone on its first frame.
// It knows nothing of the game around it: the runner's hit effects and the 2D playground both
// instantiate it.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class MeshRenderer;
}

namespace game {

class Splatter : public platform::Component {
  public:
    static constexpr float kFadePerSecond = 0.1f;

    // Splat shapes; one is picked at random on the first frame.
    std::vector<platform::MaterialPtr> materials;
    bool randomColor = true;
    platform::Color splatColor{0, 0, 0, 0};
    // The splat's own renderer, found on creation.
    platform::Ref<platform::MeshRenderer> meshRenderer;

    // Colours the splat (random or splatColor) and gives it a random spin about Z. Safe to call
    // on a fresh copy before its first frame.
    void ApplyStyle();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
