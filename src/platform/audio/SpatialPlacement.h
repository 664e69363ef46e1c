#pragma once
// Where a voice is heard, in listener space (x right, y up, z ahead), once its spatial blend is
// applied: its direction is bent toward straight ahead by (1 - blend) and its distance scaled by
// blend. Blend 0 puts it on the listener (centred, no distance fading), 1 where it really is.

#include <glm/vec3.hpp>

#include "platform/audio/AudioDevice.h"

namespace platform {

glm::vec3 ListenerSpaceOffset(const ListenerPose& listener, const glm::vec3& worldPosition);
glm::vec3 BlendedOffset(const glm::vec3& listenerSpaceOffset, float blend);

}  // namespace platform
