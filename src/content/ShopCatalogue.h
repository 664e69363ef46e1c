#pragma once
// The shop's catalogue, assets/shop/catalogue.json: the runner skins and the ball styles in the
// order of their pages, read and checked once per process, at start.
//
//   {"runners": [{"name": "CLASSIC", "price": 0, "body": [0.2, 0.55, 0.95], "hat": "none",
//                 "hatColour": [1, 1, 1], "trim": [0.16, 0.2, 0.38]}, ...],
//    "balls": [{"name": "CLASSIC", "price": 0, "kinds": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]}, ...]}
//
// Each list holds 1 to kMaxShopItems items with names unique within it (a name keys the item's
// picture); the first item of each is free ("price": 0), since every player owns it from the
// start. Hats are "none", "cap", "topHat" or "crown"; colours are [r, g, b] or [r, g, b, a] in
// [0, 1]; "kinds" colours ball kinds 0, 1 and 2.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Math.h"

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

inline constexpr std::size_t kMaxShopItems = 50;
inline constexpr std::size_t kMaxShopNameLength = 32;
inline constexpr int kMaxShopPrice = 1000000000;

// On failure returns false and sets `error` to the reason, naming `name` and the entry
// ("catalogue.json: runners[2].price must be an integer in [0, 1000000000]").
bool ParseShopCatalogue(const std::string& text, const std::string& name, ShopCatalogue& catalogue,
                        std::string& error);

// Reads `assetDir`/shop/catalogue.json. On failure returns false and sets `error` to the reason
// with the file's path.
[[nodiscard]] bool LoadShopCatalogue(const std::string& assetDir, ShopCatalogue& catalogue,
                                     std::string& error);

}  // namespace scenes
