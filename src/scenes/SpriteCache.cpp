/*
 * Keeps a process-wide map from key to picture, so that equal keys share one bitmap, and turns
 * colours into text for such keys.
 */
#include "scenes/SpriteCache.h"

#include <map>

namespace scenes {

BitmapPtr CachedSprite(const std::string& key, int width, int height,
                       std::function<platform::Bitmap()> draw) {
    static std::map<std::string, BitmapPtr> cache;
    auto found = cache.find(key);
    // A hit ignores the size and `draw`, so the key must spell out everything the picture depends
    // on.
    if (found != cache.end()) {
        return found->second;
    }
    BitmapPtr bitmap = std::make_shared<const platform::Bitmap>(
        platform::Bitmap::Deferred(width, height, std::move(draw)));
    cache.emplace(key, bitmap);
    return bitmap;
}

std::string ColourKey(const platform::Color& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

}  // namespace scenes
