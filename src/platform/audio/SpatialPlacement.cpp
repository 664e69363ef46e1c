/*
 * Expresses a world position along the listener's own axes, then pulls it toward straight ahead
 * and closer in as the blend falls.
 */
#include "platform/audio/SpatialPlacement.h"

#include <glm/geometric.hpp>

namespace platform {

glm::vec3 ListenerSpaceOffset(const ListenerPose& listener, const glm::vec3& worldPosition) {
    const glm::vec3 offset = worldPosition - listener.position;
    // These are true coordinates only while the three axes are perpendicular and of unit length.
    return {glm::dot(offset, listener.right), glm::dot(offset, listener.up),
            glm::dot(offset, listener.forward)};
}

glm::vec3 BlendedOffset(const glm::vec3& listenerSpaceOffset, float blend) {
    const float distance = glm::length(listenerSpaceOffset);
    // A voice on top of the listener has no direction to normalise; a NaN blend is also centred
    // here.
    if (!(blend > 0.0f) || distance < 1e-6f) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 direction = listenerSpaceOffset / distance;
    glm::vec3 bent = glm::mix(glm::vec3(0.0f, 0.0f, 1.0f), direction, blend);
    const float bentLength = glm::length(bent);
    // Right behind the listener at blend 0.5 the two directions cancel: keep the real one.
    bent = bentLength > 1e-6f ? bent / bentLength : direction;
    // An offset of (2, 0, 0) at blend 0.5 bends to 45 degrees and ends at distance 1, about (0.71,
    // 0, 0.71).
    return bent * (distance * blend);
}

}  // namespace platform
