/*
 * Maps kinds to shapes by fixed rules; blocks hand kinds 0 to 2 to BallSymbol, so a ball and a
 * block of one kind cannot drift apart.
 */
#include "gameplay/KindSymbols.h"

#include "gameplay/Obstacle.h"

namespace game {

std::optional<platform::SymbolShape> BallSymbol(int ballType) {
    switch (ballType) {
        case 0:
            return platform::SymbolShape::Triangle;
        case 1:
            return platform::SymbolShape::Circle;
        default:
            return platform::SymbolShape::Square;
    }
}

std::optional<platform::SymbolShape> BlockSymbol(int colorKind) {
    if (colorKind >= Obstacle::kAnyKind) {
        return platform::SymbolShape::Star;
    }
    if (colorKind >= 0 && colorKind <= 2) {
        return BallSymbol(colorKind);
    }
    // Negative kinds end here too, whereas BallSymbol gives them a square.
    return std::nullopt;
}

}  // namespace game
