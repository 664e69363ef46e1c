/*
 * Builds left-handed view and projection matrices for a RenderCamera, first replacing inputs that
 * would make them degenerate, such as a zero forward, a parallel up or a non-positive aspect.
 */
#include "platform/render/CameraMatrices.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

glm::mat4 ViewMatrix(const RenderCamera& camera) {
    glm::vec3 forward = camera.forward;
    // Tested before normalising, which would turn a zero vector into NaNs.
    if (glm::dot(forward, forward) < 1e-12f) {
        forward = {0.0f, 0.0f, 1.0f};
    }
    forward = glm::normalize(forward);
    glm::vec3 up = camera.up;
    // Looking straight up or down: any up that is not parallel will do.
    if (glm::length(glm::cross(forward, up)) < 1e-5f) {
        // Forward (0, 1, 0) takes +Z here, while one close to the Z axis takes +Y.
        up = std::abs(forward.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    }
    return glm::lookAtLH(camera.position, camera.position + forward, up);
}

glm::mat4 ProjectionMatrix(const RenderCamera& camera, float aspect) {
    aspect = aspect > 0.0f ? aspect : 1.0f;
    const float nearPlane = std::max(camera.nearPlane, 1e-4f);
    // Raised past the already clamped near plane, since equal planes would divide by zero in the
    // depth terms.
    const float farPlane = std::max(camera.farPlane, nearPlane + 1e-3f);
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    const float fov = glm::radians(glm::clamp(camera.fieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

}  // namespace platform
