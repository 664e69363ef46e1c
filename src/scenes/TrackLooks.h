#pragma once
// The shared looks of the track pieces: the four obstacle colour materials, the static block's
// stone, the multiplier colours and the paint splat shapes (procedural alpha masks). Each is
// made once and shared by every piece that wears it.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace scenes::looks {

// Red, green, blue and the neutral material for every other kind.
const std::vector<platform::MaterialPtr>& ObstacleMaterials();
const platform::MaterialPtr& StaticObstacleMaterial();
// The closing wall at the end of a stage: tiled, so filling the view it still reads as a wall.
const platform::MaterialPtr& ClosingWallMaterial();
// A bright colour per multiplier base value (wraps past the table).
platform::Color MultiplierColor(int baseValue);
// Splat shapes: white masks (round blob with drops, star, drip, spray), transparent.
const std::vector<platform::MaterialPtr>& SplatShapes();
// A fresh material of this colour.
platform::MaterialPtr Solid(const char* name, platform::Color color,
                            platform::MaterialShader shader = platform::MaterialShader::Lit);

}  // namespace scenes::looks
