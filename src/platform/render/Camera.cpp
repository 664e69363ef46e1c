#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

constexpr float kMinDepth = 1e-6f;

// Pixels to [-1, 1] across the screen.
Vector2 ScreenToNormalised(const Vector2& screen, int width, int height) {
    // At width 800, x = 0 gives -1, 400 gives 0 and 800 gives 1; points off the screen go beyond
    // that range unclamped.
    return {2.0f * screen.x / static_cast<float>(width) - 1.0f,
            2.0f * screen.y / static_cast<float>(height) - 1.0f};
}

}  // namespace

Camera* Camera::Main(Engine& engine) {
    Camera* first = nullptr;
    for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
        if (!camera->Enabled()) {
            continue;
        }
        if (camera->Owner().CompareTag("MainCamera")) {
            return camera;
        }
        // Only a fallback: the search goes on, since a tagged camera may still follow.
        if (!first) {
            first = camera;
        }
    }
    return first;
}

int Camera::PixelWidth() const {
    // At least one pixel, so a zero screen size cannot cause a division by zero in Aspect or the
    // conversions.
    return std::max(1, GetEngine().ScreenWidth());
}
int Camera::PixelHeight() const {
    return std::max(1, GetEngine().ScreenHeight());
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::HeightStretch() const {
    const float aspect = Aspect();
    // With keepWidthBelowAspect 1.5 on a screen of aspect 0.75 this gives 2: double the height at
    // half the aspect keeps the width.
    return aspect < keepWidthBelowAspect ? keepWidthBelowAspect / aspect : 1.0f;
}

float Camera::VerticalFieldOfView() const {
    const float stretch = HeightStretch();
    if (stretch == 1.0f) {
        return fieldOfView;  // exactly as declared, not through tan and atan
    }
    // Height at a given distance grows with the tangent, not the angle: 60 degrees stretched by 2
    // becomes about 98, not 120.
    return 2.0f * std::atan(stretch * std::tan(0.5f * fieldOfView * math::kDeg2Rad)) *
           math::kRad2Deg;
}

float Camera::VerticalSize() const {
    return orthographicSize * HeightStretch();
}

Vector2 Camera::HalfExtent(float distance) const {
    float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(0.5f * fieldOfView * math::kDeg2Rad);
    halfHeight *= HeightStretch();
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector2 ndc = ScreenToNormalised(Vector2(screen), PixelWidth(), PixelHeight());
    Vector2 half = HalfExtent(screen.z);
    Vector3 local(ndc.x * half.x, ndc.y * half.y, screen.z);
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = GetTransform();
    Vector3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    // A point in the camera's own plane has no perspective projection; keep it finite.
    float pointDepth = local.z;
    if (!orthographic && std::fabs(pointDepth) < kMinDepth) {
        pointDepth = pointDepth < 0.0f ? -kMinDepth : kMinDepth;
    }
    Vector2 half = HalfExtent(orthographic ? 1.0f : pointDepth);
    Vector2 ndc(local.x / half.x, local.y / half.y);
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), local.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen, nearClipPlane));
    if (orthographic) {
        return {nearPoint, GetTransform().Forward()};
    }
    // Needs a near plane away from zero, or the two points coincide and leave no direction to
    // normalise.
    return {nearPoint, glm::normalize(nearPoint - GetTransform().Position())};
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    Matrix4 cameraToWorld =
        glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our cameras look along +Z; OpenGL eye space looks along -Z.
    Matrix4 flipZ = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
    return flipZ * glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        Vector2 half = HalfExtent(1.0f);
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(VerticalFieldOfView() * math::kDeg2Rad, Aspect(), nearClipPlane,
                            farClipPlane);
}

}  // namespace platform
