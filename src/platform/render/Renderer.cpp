/*
 * Moves drawn_ between the shared asset and a private copy, which stays in instance_ even while
 * another material is drawn.
 */
#include "platform/render/Renderer.h"

#include <utility>

namespace platform {

const MaterialPtr& Renderer::material() {
    if (!HasOwnInstance()) {
        // Saved before drawn_ is repointed, because SetSharedMaterial puts this source back into
        // shared_.
        instanceSource_ = drawn_;
        instance_ = drawn_ ? std::make_shared<Material>(*drawn_) : std::make_shared<Material>();
        instance_->name += " (Instance)";
        drawn_ = instance_;
    }
    return instance_;
}

void Renderer::SetSharedMaterial(MaterialPtr newMaterial) {
    if (newMaterial && newMaterial == instance_) {
        shared_ = instanceSource_;
        drawn_ = instance_;
        return;
    }
    shared_ = std::move(newMaterial);
    drawn_ = shared_;
}

}  // namespace platform
