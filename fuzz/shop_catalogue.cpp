// The shop catalogue reader: every catalogue it accepts keeps what the shop relies on, so the
// shop, the level and the showroom can trust what they are given.

#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "content/ShopCatalogue.h"

namespace {

bool IsColour(const platform::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) {
        if (!(v >= 0.0f && v <= 1.0f)) {
            return false;
        }
    }
    return true;
}

// 1 to kMaxShopItems items, the first one free, names unique and short, prices in range.
template <class Item>
void CheckTab(const std::vector<Item>& items) {
    fuzz::Require(!items.empty() && items.size() <= scenes::kMaxShopItems,
                  "a tab holds 1 to 50 items");
    fuzz::Require(items.front().price == 0, "the first item is free");
    std::set<std::string> names;
    for (const Item& item : items) {
        fuzz::Require(!item.name.empty() && item.name.size() <= scenes::kMaxShopNameLength,
                      "names are 1 to 32 characters");
        fuzz::Require(names.insert(item.name).second, "names are unique within a tab");
        fuzz::Require(item.price >= 0 && item.price <= scenes::kMaxShopPrice,
                      "prices lie in [0, 1000000000]");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    scenes::ShopCatalogue catalogue;
    std::string error;
    if (!scenes::ParseShopCatalogue(text, "catalogue.json", catalogue, error)) {
        fuzz::Require(error.rfind("catalogue.json: ", 0) == 0, "a refusal names the file");
        return 0;
    }
    CheckTab(catalogue.runners);
    CheckTab(catalogue.balls);
    for (const scenes::RunnerSkin& skin : catalogue.runners) {
        fuzz::Require(IsColour(skin.body) && IsColour(skin.hat) && IsColour(skin.trim),
                      "runner colours lie in [0, 1]");
        fuzz::Require(
            skin.hatKind >= scenes::HatKind::None && skin.hatKind <= scenes::HatKind::Crown,
            "hats are none, cap, top hat or crown");
    }
    for (const scenes::BallStyle& style : catalogue.balls) {
        for (const platform::Color& kind : style.kinds) {
            fuzz::Require(IsColour(kind), "ball colours lie in [0, 1]");
        }
    }
    return 0;
}
