#pragma once
// What the shop sells: runner skins (body colour and hat) on the object tab, sold through the
// "PlayerObject" unlock registry, and ball styles (a palette for the three ball kinds) on the
// ball tab, sold through "BallObject". Item i of a list is page i of its tab and object i of
// its registry; item 0 of each is free and owned from the start. The items come from the data
// file assets/shop/catalogue.json (see ShopCatalogue.h).
//
// The gameplay scene asks SelectedRunnerSkin() and SelectedBallStyle() for the looks the player
// chose; both read the registries on every call and fall back to item 0 for an index that is
// out of range or not unlocked.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace scenes {

enum class HatKind { None, Cap, TopHat, Crown };

struct RunnerSkin {
    std::string name;
    platform::Color body;
    platform::Color hat;
    HatKind hatKind;
    int price;
    // Trousers, hands' sleeves and fists: a second colour so that skins differ at a glance.
    platform::Color trim{0, 0, 0, 0};
};

struct BallStyle {
    std::string name;
    // Colours of ball kinds 0, 1 and 2 (red, green and blue in the classic style).
    platform::Color kinds[3];
    int price;

    // The colour of a ball of `ballType`: 0 and 1 as given, any other value the third.
    platform::Color KindColor(int ballType) const;
};

// Both lists hold at least one item.
struct ShopCatalogue {
    std::vector<RunnerSkin> runners;
    std::vector<BallStyle> balls;
};

const RunnerSkin& SelectedRunnerSkin(const ShopCatalogue& catalogue);
const BallStyle& SelectedBallStyle(const ShopCatalogue& catalogue);
int SelectedRunnerSkinIndex(const ShopCatalogue& catalogue);
int SelectedBallStyleIndex(const ShopCatalogue& catalogue);

// Pictures of the items for the shop pages, `size` pixels square.
platform::Bitmap RunnerSkinSprite(const RunnerSkin& skin, int size);
platform::Bitmap BallStyleSprite(const BallStyle& style, int size);

}  // namespace scenes
