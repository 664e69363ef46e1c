#pragma once
// The colours of the game's screens: the HUD, the menus, the loading screen, the showroom and
// the playground are built in them, and the UI components that recolour at run time use them too,
// so a coin, a buy button and a title read as the same gold everywhere.

#include "platform/core/Math.h"

namespace game::theme {

using platform::Color;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Coins, the loading bar, result titles, the shop's buy button and its chosen page.
inline constexpr Color kGold{1.0f, 0.78f, 0.16f, 1.0f};
// The payout line under a result panel's counter: a paler gold than the coins it counts.
inline constexpr Color kPaleGold{1.0f, 0.86f, 0.35f, 1.0f};
// Buttons by what they do: go on or choose (green), move about (blue), close (red), retry (orange).
inline constexpr Color kGreen{0.25f, 0.78f, 0.36f, 1.0f};
inline constexpr Color kBlue{0.22f, 0.52f, 0.95f, 1.0f};
inline constexpr Color kRed{0.90f, 0.28f, 0.26f, 1.0f};
inline constexpr Color kOrange{0.95f, 0.45f, 0.2f, 1.0f};
// The level badge beside the progress markers.
inline constexpr Color kBadge{1.0f, 0.3019608f, 0.0f, 1.0f};
// Progress markers: a faint ring for each level of the group, a light green dot once played.
inline constexpr Color kMarkerSlot{1.0f, 1.0f, 1.0f, 0.35f};
inline constexpr Color kMarker{0.35f, 0.85f, 0.45f, 1.0f};

// Panels: the menus' panels, the result panels over the track, and their shared border.
inline constexpr Color kPanel{0.16f, 0.18f, 0.27f, 1.0f};
inline constexpr Color kResultPanel{0.13f, 0.16f, 0.24f, 0.96f};
inline constexpr Color kPanelBorder{0.36f, 0.42f, 0.62f, 1.0f};
// Behind HUD texts over a bright sky, and the backdrop of a result panel.
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
// A lighter dim, over a scene that must stay readable behind a panel.
inline constexpr Color kLightDim{0.0f, 0.0f, 0.0f, 0.3f};
// The backdrop of an open menu: lighter, the level stays in view.
inline constexpr Color kMenuBackdrop{0.0f, 0.0f, 0.0f, 0.45f};
// Texts over the track read in a deep ink.
inline constexpr Color kInk{0.2f, 0.16f, 0.4f, 1.0f};
// The opening curtain wears the stage's plinth colour, so it reads as part of the look.
inline constexpr Color kCurtain{0.36f, 0.29f, 0.62f, 1.0f};
// The loading screen: a night backdrop with a faint bar that fills in gold.
inline constexpr Color kLoadingBackdrop{0.1f, 0.13f, 0.22f, 1.0f};
inline constexpr Color kLoadingBarBack{1.0f, 1.0f, 1.0f, 0.2f};

}  // namespace game::theme
