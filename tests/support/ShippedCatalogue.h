#pragma once
// The shop catalogue the game ships (assets/shop/catalogue.json), read once per test program.

#include <string>

#include "content/ShopCatalogue.h"
#include "platform/core/Assert.h"
#include "platform/core/AssetRoot.h"

namespace testsupport {

inline const scenes::ShopCatalogue& ShippedCatalogue() {
    static const scenes::ShopCatalogue catalogue = [] {
        scenes::ShopCatalogue read;
        std::string error;
        const bool ok = scenes::LoadShopCatalogue(platform::AssetRoot(), read, error);
        JR_ASSERT(ok, error);
        return read;
    }();
    return catalogue;
}

}  // namespace testsupport
