#pragma once
// Looks of the player aids and impact effects: the kind symbols (as materials for balls and
// blocks, as sprites for the HUD), the burst of a breaking block and the halo of the glowing
// multiplier block. Made once, shared.

#include <array>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Material.h"

namespace scenes::looks {

// One per platform::SymbolShape, in its order.
const std::array<platform::MaterialPtr, 4>& SymbolMaterials();
const std::array<std::shared_ptr<const platform::Bitmap>, 4>& SymbolSprites();

// A KindMark on `root` with its symbol quad at `position` (local), turned by `euler` degrees.
void AddKindMark(platform::SceneObject& root, const platform::Vector3& position,
                 const platform::Vector3& euler, float size);

// Chunks and a flash, thrown out where a block breaks; child 0 takes the block's colour.
platform::TemplatePtr BreakBurstTemplate();

}  // namespace scenes::looks
