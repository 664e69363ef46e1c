#pragma once
// The symbol that marks a colour kind, for players who cannot tell the kind colours apart.
// Balls: kind 0 (red) a triangle, kind 1 (green) a circle, every other kind (blue) a square.
// Blocks: the same for kinds 0 to 2; a block of kind 10 or more, which counts every ball, a star;
// kinds 3 to 9 wear the neutral look and get no symbol.

#include <optional>

#include "platform/render/SymbolSprite.h"

namespace game {

inline constexpr int kSymbolCount = 4;

std::optional<platform::SymbolShape> BallSymbol(int ballType);
std::optional<platform::SymbolShape> BlockSymbol(int colorKind);

}  // namespace game
