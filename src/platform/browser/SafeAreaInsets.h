#pragma once
// The page's safe-area insets (a notch, rounded corners, a home bar: CSS env(safe-area-inset-*),
// read by the page's Module.safeAreaInsets()) handed to the engine in screen pixels before each
// frame. The page keeps the insets it hands over in Module.safeInsetsInUse ([left, top, right,
// bottom], screen pixels), for its tests.

namespace platform {
class Engine;
}

namespace platform::browser {

void ApplySafeAreaInsets(Engine& engine);

}  // namespace platform::browser
