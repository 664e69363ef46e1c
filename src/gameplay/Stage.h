#pragma once
// Sets the stage material's texture tiling from the stage's length: local z scale / divider
// into the shared material's "_Tiling", on the first frame.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class MeshRenderer;
}

namespace game {

class Stage : public platform::Component {
  public:
    platform::Ref<platform::MeshRenderer> mr;
    float divider = 20.0f;

    void OnStart() override;
};

}  // namespace game
