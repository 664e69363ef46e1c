#include "platform/browser/SafeAreaInsets.h"

#include <emscripten.h>

#include "platform/core/Engine.h"

namespace platform::browser {

namespace {

// clang-format off
// Writes left, top, right and bottom into `out` in screen pixels, whose width is `screenWidth`
// across the canvas; 0 when the page offers no insets.
EM_JS(int, jr_page_safe_insets, (float* out, int screenWidth), {
    if (typeof Module.safeAreaInsets !== 'function' || !Module.canvas) return 0;
    var css = Module.canvas.clientWidth;
    if (!(css > 0)) return 0;
    var insets = Module.safeAreaInsets();
    var ratio = screenWidth / css;
    var values = [insets.left, insets.top, insets.right, insets.bottom].map(function(v) {
        return Math.max(0, Number(v) || 0) * ratio;
    });
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = values[i];
    Module.safeInsetsInUse = values;
    return 1;
});
// clang-format on

}  // namespace

void ApplySafeAreaInsets(Engine& engine) {
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (jr_page_safe_insets(values, engine.ScreenWidth()) == 0) {
        return;
    }
    engine.SetSafeInsets({values[0], values[1], values[2], values[3]});
}

}  // namespace platform::browser
