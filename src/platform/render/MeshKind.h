#pragma once
// Which built-in shape a renderer draws. Custom means the renderer's own mesh data.

namespace platform {

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Quad, Plane, Custom };

}  // namespace platform
