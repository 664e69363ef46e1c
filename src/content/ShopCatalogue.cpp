#include "content/ShopCatalogue.h"

#include <set>
#include <vector>

#include "content/JsonDocument.h"
#include "content/JsonFields.h"
#include "platform/core/RegularFile.h"

namespace scenes {

namespace {

// Fifty items of a few lines each are a few kilobytes.
constexpr std::size_t kCatalogueFileLimit = 256 * 1024;
constexpr const char* kHolder = "a shop tab";

bool ReadRunner(FieldReader& r, RunnerSkin& skin) {
    static const std::vector<std::string> hats = {"none", "cap", "topHat", "crown"};
    int hat = 0;
    const bool ok = r.Text("name", kMaxShopNameLength, skin.name) &&
                    r.Integer("price", 0, kMaxShopPrice, skin.price) &&
                    r.Colour("body", skin.body) && r.Choice("hat", hats, hat) &&
                    r.Colour("hatColour", skin.hat) && r.Colour("trim", skin.trim);
    skin.hatKind = static_cast<HatKind>(hat);
    return ok;
}

bool ReadBallStyle(FieldReader& r, BallStyle& style) {
    return r.Text("name", kMaxShopNameLength, style.name) &&
           r.Integer("price", 0, kMaxShopPrice, style.price) && r.Colours("kinds", 3, style.kinds);
}

// The first item is owned from the start, and a name keys its item's picture.
template <class Item>
bool CheckTab(FieldReader& top, const char* field, const std::vector<Item>& items) {
    if (items.empty()) {
        return top.Fail(field, "must list at least one item");
    }
    if (items.front().price != 0) {
        return top.Fail(std::string(field) + "[0].price",
                        "must be 0: the first item is free and owned from the start");
    }
    std::set<std::string> names;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!names.insert(items[i].name).second) {
            return top.Fail(std::string(field) + "[" + std::to_string(i) + "].name",
                            "\"" + items[i].name + "\" is taken by an earlier item");
        }
    }
    return true;
}

}  // namespace

bool ParseShopCatalogue(const std::string& text, const std::string& name, ShopCatalogue& catalogue,
                        std::string& error) {
    std::string problem;
    nlohmann::json root;
    if (!ParseJsonDocument(text, root, problem)) {
        error = name + ": " + problem;
        return false;
    }
    if (!root.is_object()) {
        error = name + ": the catalogue must be a JSON object";
        return false;
    }
    ShopCatalogue read;
    FieldReader top(root, "", problem);
    const bool ok =
        ReadList(top, "runners", kMaxShopItems, kHolder, problem, read.runners, ReadRunner) &&
        CheckTab(top, "runners", read.runners) &&
        ReadList(top, "balls", kMaxShopItems, kHolder, problem, read.balls, ReadBallStyle) &&
        CheckTab(top, "balls", read.balls);
    if (!ok) {
        error = name + ": " + problem;
        return false;
    }
    catalogue = std::move(read);
    return true;
}

bool LoadShopCatalogue(const std::string& assetDir, ShopCatalogue& catalogue, std::string& error) {
    const std::string path = assetDir + "/shop/catalogue.json";
    std::string text;
    bool missing = false;
    if (!platform::ReadRegularFile(path, kCatalogueFileLimit, text, missing, error)) {
        error = "the shop catalogue " + path + ": " + error;
        return false;
    }
    if (!ParseShopCatalogue(text, "catalogue.json", catalogue, error)) {
        error = "the shop catalogue " + error + " (" + path + ")";
        return false;
    }
    return true;
}

platform::Color BallStyle::KindColor(int ballType) const {
    if (ballType == 0) {
        return kinds[0];
    }
    if (ballType == 1) {
        return kinds[1];
    }
    return kinds[2];
}

}  // namespace scenes
