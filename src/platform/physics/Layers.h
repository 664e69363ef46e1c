#pragma once
// Layer masks for physics queries: bit n stands for SceneObject layer n (0..31).

namespace platform {

inline constexpr int kAllLayers = -1;

inline bool LayerInMask(int layer, int layerMask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

// Whether a query counts trigger colliders.
enum class QueryTriggers { Ignore, Collide };

}  // namespace platform
