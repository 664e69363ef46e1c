#pragma once
// The menu panels of a gameplay scene's HUD canvas:
// - the gear button and the settings panel (sound and vibration toggles, close);
// - the cart button and the shop panel, with a tab of runner skins and a tab of ball styles,
//   each a paged view with arrows, page icons, a buy / select button and the equipped item;
// - the fire option panel (a row of option buttons) and the look selection panel with the
//   button that opens it.
//
// The panels are built hidden and laid over the rest of the canvas, so call AddMenus after the
// HUD's own objects. The pointers returned are owned by the scene; keep Refs across frames.
// Outside a scene build the components are created at once, so every panel is hidden before
// its contents are added: their first-enable steps run when the player opens them.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {
class CartButton;
class CartContainer;
class FireOptionButton;
class GamePlayControler;
class MainMenuControler;
class ObjectButtons;
class ObjectUpdate;
class PlayerSelectionButton;
class PlayerSelectionControler;
class ScrollSnapRect;
class SettingsButton;
class SettingsContainer;
}  // namespace game

namespace scenes {

struct ShopCatalogue;

// What the panels link to in the scene; any may be null (the menus then look the HUD and the
// bootstrap up on their first frame, or do without).
struct MenuLinks {
    platform::SceneObject* startupContainer = nullptr;  // the HUD's start-up group
    game::GamePlayControler* bootstrap = nullptr;
    platform::Ref<game::MainMenuControler> hud;
};

struct SettingsParts {
    game::SettingsButton* button = nullptr;
    game::SettingsContainer* panel = nullptr;
};

// One tab of the shop.
struct ShopTabParts {
    platform::SceneObject* content = nullptr;
    game::ScrollSnapRect* pages = nullptr;
    game::ObjectButtons* buyGroup = nullptr;
    game::ObjectUpdate* equipped = nullptr;
};

struct ShopParts {
    game::CartButton* button = nullptr;
    game::CartContainer* panel = nullptr;
    ShopTabParts skins;
    ShopTabParts balls;
};

struct FireOptionParts {
    platform::SceneObject* panel = nullptr;
    std::vector<game::FireOptionButton*> options;
};

struct SelectionParts {
    game::PlayerSelectionButton* button = nullptr;
    game::PlayerSelectionControler* panel = nullptr;
};

struct MenuParts {
    SettingsParts settings;
    ShopParts shop;
    FireOptionParts fireOptions;
    SelectionParts selection;
};

// Everything below, on `hudCanvas`. The fire option panel is built hidden unless
// `showFireOptions` is set (nothing in the game opens it).
// The shop sells what `catalogue` lists.
MenuParts AddMenus(platform::SceneObject& hudCanvas, const MenuLinks& links,
                   const ShopCatalogue& catalogue, bool showFireOptions = false);

SettingsParts AddSettings(platform::SceneObject& canvas);
ShopParts AddShop(platform::SceneObject& canvas, const MenuLinks& links,
                  const ShopCatalogue& catalogue);
FireOptionParts AddFireOptions(platform::SceneObject& canvas, bool shown);
SelectionParts AddSelection(platform::SceneObject& canvas);

}  // namespace scenes
