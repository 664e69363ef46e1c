#pragma once
// Marks the object whose ears the game hears through (usually the camera). The audio module
// takes the listener pose from the most recently enabled one.

#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
