#pragma once
// Base of the components that draw something with a material. Headless runs keep this data and
// tests read it; only the window backend draws it.
//
// Material ownership works like this:
//  - sharedMaterial() is the asset the renderer was given; changing it changes every renderer
//    that uses it.
//  - material() gives this renderer its own copy of that asset, made on first access and kept
//    from then on; changing it changes only this renderer.
//  - SetSharedMaterial(m) makes the renderer draw `m`, and the next material() copies `m`
//    afresh. Handing back the renderer's own copy (restoring it after a temporary swap, as a
//    blink does) makes it the renderer's copy again, with its asset as the shared material.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer : public Component {
  public:
    // The renderer's own instance, copied from the shared material on first access (from a
    // default white material when there is none).
    const MaterialPtr& material();
    // The asset itself (the material last handed to SetSharedMaterial), or null.
    const MaterialPtr& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(MaterialPtr material);

    // What the backend draws: the own instance when there is one, else the shared asset
    // (null draws as plain white).
    const MaterialPtr& DrawnMaterial() const { return drawn_; }
    bool HasOwnInstance() const { return instance_ != nullptr && drawn_ == instance_; }

    // Higher orders draw later within the same render queue.
    int sortingOrder = 0;

  private:
    MaterialPtr shared_;
    MaterialPtr drawn_;
    // The last copy made by material(), and the asset it was copied from.
    MaterialPtr instance_;
    MaterialPtr instanceSource_;
};

}  // namespace platform
