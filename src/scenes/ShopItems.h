#pragma once
// What the shop sells: runner skins (body colour and hat) on the object tab, sold through the
// "PlayerObject" unlock registry, and ball styles (a palette for the three ball kinds) on the
// ball tab, sold through "BallObject". Item i of a list is page i of its tab and object i of
// its registry; item 0 of each is free and owned from the start. The items come from the data
// file assets/shop/catalogue.json (see ShopCatalogue.h).
//
// The items themselves are in content/ShopCatalogue.h. The gameplay scene asks SelectedRunnerSkin()
// and SelectedBallStyle() for the looks the player chose; both read the registries on every call
// and fall back to item 0 for an index that is out of range or not unlocked.

#include "content/ShopCatalogue.h"
#include "platform/render/Bitmap.h"

namespace scenes {

const RunnerSkin& SelectedRunnerSkin(const ShopCatalogue& catalogue);
const BallStyle& SelectedBallStyle(const ShopCatalogue& catalogue);
int SelectedRunnerSkinIndex(const ShopCatalogue& catalogue);
int SelectedBallStyleIndex(const ShopCatalogue& catalogue);

// Pictures of the items for the shop pages, `size` pixels square.
platform::Bitmap RunnerSkinSprite(const RunnerSkin& skin, int size);
platform::Bitmap BallStyleSprite(const BallStyle& style, int size);

}  // namespace scenes
