/*
 * Reads and writes the colour-blind switch and the hint flags through StaticMethods, holding no
 * state of its own.
 */
#include "state/Assists.h"

#include "state/StaticMethods.h"

namespace game {

namespace {

// Every value but Fire takes the WrongColour key, and HintText branches the same way, so a new
// Hint needs a case in both.
const char* HintKey(Hint hint) {
    return hint == Hint::Fire ? Assists::s_strHintFireDataString
                              : Assists::s_strHintWrongColourDataString;
}

}  // namespace

bool Assists::ColourBlind() {
    return StaticMethods::GetStatus(s_strColourBlindDataString);
}

void Assists::SetColourBlind(bool value) {
    StaticMethods::SetStatus(s_strColourBlindDataString, value);
}

bool Assists::HintDone(Hint hint) {
    return StaticMethods::GetStatus(HintKey(hint));
}

void Assists::SetHintDone(Hint hint) {
    StaticMethods::SetStatus(HintKey(hint), true);
}

const char* Assists::HintText(Hint hint) {
    return hint == Hint::Fire ? "Tap to fire: break the block with balls of its colour"
                              : "Other colours drop your ring: dodge them";
}

}  // namespace game
