#pragma once
// View and projection matrices for a RenderCamera (left-handed world, OpenGL clip space).

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"

namespace platform {

glm::mat4 ViewMatrix(const RenderCamera& camera);
glm::mat4 ProjectionMatrix(const RenderCamera& camera, float aspect);

}  // namespace platform
