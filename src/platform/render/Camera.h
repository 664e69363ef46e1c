#pragma once
// A camera: looks along its transform's +Z with +Y up, perspective (vertical field of view in
// degrees) or orthographic (half the view height in world units). Screen points are pixels with
// the origin at the bottom left; the aspect ratio comes from the engine's screen size. The
// camera's own scale is ignored, as cameras usually do.
//
// With `keepWidthBelowAspect` set, a screen narrower than that aspect sees as wide as a screen of
// that aspect would and more at the top and bottom: the field of view and size then hold at that
// aspect and the view drawn on the screen is taller (VerticalFieldOfView, VerticalSize).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"

namespace platform {

class Engine;

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Width over height below which the view keeps its width (0: the vertical extent holds on
    // every screen shape).
    float keepWidthBelowAspect = 0.0f;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // A sky gradient from this colour overhead to the fog colour at the horizon; alpha 0 leaves
    // the plain background colour.
    Color skyTopColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Far away the view melts into this colour.
    Color fogColor{0.75f, 0.90f, 1.0f, 1.0f};
    // Cameras draw in increasing depth order; the main one is usually the lowest.
    float depth = 0.0f;

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled
    // camera at all; nullptr when there is none.
    static Camera* Main(Engine& engine);

    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // The vertical field of view (degrees) and orthographic half height drawn on this screen:
    // `fieldOfView` and `orthographicSize`, stretched where the screen is narrower than
    // `keepWidthBelowAspect`.
    float VerticalFieldOfView() const;
    float VerticalSize() const;

    // `screen.z` is the distance in front of the camera, along its forward axis.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The result's z is the point's distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // From the near plane through the screen point; the direction has unit length.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(Vector2(screen)); }

    // OpenGL conventions: the view matrix maps world to eye space (looking down -Z), the
    // projection maps eye space to clip space with depth in [-1, 1]. Our world is left-handed
    // and eye space right-handed, so the view matrix mirrors Z: a triangle wound clockwise as
    // seen in the world arrives counter-clockwise on screen.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

  private:
    // How much taller than its declared height the view is on this screen (1 or more).
    float HeightStretch() const;
    // Half the view's extent at one unit in front of the camera (perspective) or in world units
    // (orthographic), in x and y.
    Vector2 HalfExtent(float distance) const;
};

}  // namespace platform
