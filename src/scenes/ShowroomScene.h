#pragma once
// "Kestrelmoor", the showroom the look selection panel opens: the runner in the chosen skin and
// look on a turning stand, the enemies in their chosen look, a ball of each kind in the chosen
// ball style, and a button back to the level scene "Brimvale".

namespace platform {
class SceneBuild;
}

namespace scenes {

inline constexpr const char* kShowroomSceneName = "Kestrelmoor";
inline constexpr const char* kShowroomReturnScene = "Brimvale";

struct ShopCatalogue;

// The figures wear the looks the player chose from `catalogue`.
void BuildShowroomScene(platform::SceneBuild& build, const ShopCatalogue& catalogue);

}  // namespace scenes
