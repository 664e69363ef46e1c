#pragma once
// A subsystem that plugs into the frame loop (physics, UI events, rendering). Modules are made
// on first use through Engine::GetModule<T>() and called in the order they were made.

namespace platform {

class EngineModule {
  public:
    virtual ~EngineModule() = default;
    // After the components' OnFixedUpdate of one fixed step.
    virtual void OnFixedStep() {}
    // Once per frame, after the fixed steps and before the components' OnUpdate.
    virtual void OnUiEvents() {}
    // After routines have resumed; the window backend draws here.
    virtual void OnRender() {}
    // After pending destructions and scene changes, last thing in a frame.
    virtual void OnEndOfFrame() {}
};

}  // namespace platform
