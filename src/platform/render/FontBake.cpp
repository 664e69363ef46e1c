/*
 * Loads the two fonts through futures that Start fills and Take empties.
 */
#include "platform/render/FontBake.h"

namespace platform {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kBakePolicy = std::launch::deferred;
#else
constexpr std::launch kBakePolicy = std::launch::async;
#endif

std::future<std::unique_ptr<Font>> Bake(std::string path) {
    return std::async(kBakePolicy, [path = std::move(path)] { return Font::Load(path); });
}

}  // namespace

void FontBake::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    bold_ = Bake(Font::BoldPath());
    regular_ = Bake(Font::RegularPath());
}

std::unique_ptr<Font> FontBake::Take(std::future<std::unique_ptr<Font>>& bake) {
    // get() leaves the future invalid, so the valid() check is what turns a second take, or one
    // before Start, into null.
    return bake.valid() ? bake.get() : nullptr;
}

}  // namespace platform
