#pragma once
// Plain symbols that tell things apart without colour: a white shape with a dark rim, so it reads
// on any background it is drawn over. Deterministic, like every sprite drawn in code.

#include "platform/render/Bitmap.h"

namespace platform {

enum class SymbolShape { Triangle, Circle, Square, Star };

Bitmap SymbolSprite(int size, SymbolShape shape);
// The three shapes side by side, white (an icon for the symbols switch); crossed out when off.
Bitmap SymbolTrio(int size, bool on);

}  // namespace platform
