#pragma once
// A colour-blind aid on a ball or a block: while the player's colour-blind switch is on, a small
// symbol quad of the object's colour kind sits on the side the camera sees. The kind comes from
// the object's Ball (track and shot balls), its Obstacle (blocks and enemy groups; a static one
// gets none) or, for a ring ball, from the kind the runner collects.
//
// The symbol child is made on the first frame the switch is on; Refresh shows or hides it when
// the switch changes (the settings panel calls RefreshAll).

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace game {

class KindMark : public platform::Component {
  public:
    // One material per platform::SymbolShape, in its order; set by the template.
    std::array<platform::MaterialPtr, 4> symbols;
    // The quad's pose and size in the object's local space.
    platform::Vector3 position{0, 0, -0.52f};
    platform::Vector3 eulerAngles{0, 0, 0};
    float size = 0.55f;

    // The kind shown, or -1 when the object has none to show.
    int MarkedSymbol() const { return shownSymbol; }

    void OnStart() override;
    void Refresh();

    static void RefreshAll(platform::Engine& engine);

  private:
    int SymbolIndex() const;

    platform::Ref<platform::SceneObject> mark;
    int shownSymbol = -1;
};

}  // namespace game
