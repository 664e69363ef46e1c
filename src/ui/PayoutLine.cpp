/*
 * Rebuilds the line every frame from the counter's text and the game state's multiplier; while a
 * reference or the state is missing, the last text stays.
 */
#include "ui/PayoutLine.h"

#include <cstdlib>

#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "state/GameControler.h"

namespace game {

std::string PayoutLine::Format(int coins, int multiplier) {
    // Widened before multiplying, since 2000000000 x 2 = 4000000000 does not fit a 32-bit int.
    const long long total = static_cast<long long>(coins) * multiplier;
    return std::to_string(coins) + " x " + std::to_string(multiplier) + " = " +
           std::to_string(total);
}

void PayoutLine::OnUpdate() {
    if (!counter || !line) {
        return;
    }
    const GamePlayControler* bootstrap = GetEngine().FindObjectOfType<GamePlayControler>();
    if (!bootstrap || !bootstrap->gameControler) {
        return;
    }
    // The counter holds a plain decimal number; before it starts it shows 0.
    const int coins = std::atoi(counter->text.c_str());
    line->text = Format(coins, bootstrap->gameControler->Multiplyer());
}

}  // namespace game
