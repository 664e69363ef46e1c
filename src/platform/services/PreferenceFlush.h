#pragma once
// Saves the preferences at the end of every frame that changed them. The app makes this module
// when it hands the engine a store it wants kept on disk; the engine itself knows nothing of
// saving.

#include "platform/core/EngineModule.h"

namespace platform {

class Engine;

class PreferenceFlush : public EngineModule {
  public:
    explicit PreferenceFlush(Engine& engine)
        : EngineModule(FramePhase::EndOfFrame), engine_(engine) {}
    // After the frame's destructions and scene changes, so what they saved is in the file too.
    void Run() override;

  private:
    Engine& engine_;
};

}  // namespace platform
