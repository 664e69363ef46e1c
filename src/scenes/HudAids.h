#pragma once
// The HUD's aids for the player on a gameplay HUD canvas: the ring colour chip with the run's
// coins (left, under the looks button), the teaching hint line and the layer of "+1" pops, built
// before the result panels so that those cover them; then the payout line
// "coins x multiplier = total" on both result panels, once they exist.

#include "platform/core/SceneObject.h"

namespace game {
class MainMenuControler;
}

namespace scenes {

// The chip and the hint go on `controls` (the canvas's safe layer), the coin pops on the canvas.
void BuildHudAids(platform::SceneObject& canvas, platform::SceneObject& controls);
void BuildPayoutLines(game::MainMenuControler& menu);

}  // namespace scenes
