#pragma once
// Drives the audio device from the frame loop: advances it by the frame's unscaled time and
// places the listener. The listener is the enabled AudioListener, or else the object tagged
// "MainCamera"; with neither the listener stays where it was. Made on first use by any audio
// source or listener; does nothing while the engine has no audio device.

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace platform {

class Engine;
class AudioListener;
class SceneObject;

class AudioModule : public EngineModule {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    explicit AudioModule(Engine& engine) : EngineModule(FramePhase::Audio), engine_(engine) {}

    void SetListener(AudioListener* listener);
    // Forgets the listener if it is this one.
    void ClearListener(AudioListener* listener);

    // After the frame's updates and routines: the sounds they started get this frame's time
    // before game code asks next frame whether they still play, and the ears sit where the
    // camera ended up.
    void Run() override;

    // The object the ears sit on this frame, or nullptr.
    SceneObject* ListenerObject();

  private:
    Engine& engine_;
    Ref<AudioListener> listener_;
};

}  // namespace platform
