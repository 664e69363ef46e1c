#pragma once
// The draw and press order of a gameplay HUD with its menus, bottom to top: the HUD's own
// texts and buttons, the menu buttons, the menu panels, the result panels, the opening
// curtain (drawn over everything, but it catches no presses). Whatever is shown on top takes
// the press, so an open panel is modal: the buttons
// under it neither show through nor act, and the steering stick lets go of the finger it had.
// Escape opens the settings only when no other panel owns the screen.

namespace scenes {

struct HudParts;
struct MenuParts;

void StackHudLayers(const HudParts& hud, const MenuParts& menus);

}  // namespace scenes
