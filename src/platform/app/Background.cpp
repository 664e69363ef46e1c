#include "platform/app/Background.h"

#include "platform/core/Engine.h"
#include "platform/services/PreferenceFlush.h"

namespace platform {

void EnterBackground(Engine& engine) {
    engine.SetApplicationPaused(true);
    if (PreferenceFlush* flush = engine.FindModule<PreferenceFlush>()) {
        flush->Run();
    }
}

}  // namespace platform
