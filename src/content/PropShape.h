#pragma once
// The mesh a decorative prop is drawn with; stage files name it ("box", "sphere", ...).

namespace scenes {

enum class PropShape { Box, Sphere, Cylinder, Capsule };

}  // namespace scenes
