#pragma once
// The multiplier block hit last, the one whose value sets the coin multiplier, glows: its body
// brightens with a slow throb and a halo around it shows. Every block carries one of these; each
// notes the frame of its own latest hit, and the one with the latest frame glows.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class MeshRenderer;
}

namespace game {

class Multiplier;

class MultiplierGlow : public platform::Component {
  public:
    platform::Ref<platform::MeshRenderer> body;
    // Shown only while this block glows.
    platform::Ref<platform::SceneObject> halo;

    bool Glowing() const { return glowing; }

    void OnStart() override;
    void OnUpdate() override;

  private:
    void SetGlow(bool on);

    platform::Ref<Multiplier> block;
    platform::Color baseColor{};
    int seenHits = 0;
    long lastHitFrame = -1;
    bool glowing = false;
};

}  // namespace game
