#pragma once
// The app leaving the foreground: its page hidden or unloaded, its window unfocused, minimised
// or closing, or a stop signal. A phone ends a background app without warning, so the engine's
// components hear it at once (Engine::SetApplicationPaused, where they store what must not be
// lost) and the preferences are saved before this returns.

namespace platform {

class Engine;

void EnterBackground(Engine& engine);

}  // namespace platform
