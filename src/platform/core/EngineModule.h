#pragma once
// A subsystem that plugs into the frame loop (physics, UI events, audio, drawing). A module is
// made on first use through Engine::GetModule<T>() and runs in the one phase it names; the
// phases run in the fixed order Engine::Step spells out, whichever module was made first.

#include <cstddef>

namespace platform {

// The points of a frame where modules run, in frame order.
enum class FramePhase {
    Physics,     // each fixed step, after the components' OnFixedUpdate: the 3D world
    Physics2D,   // each fixed step, after the 3D world: the 2D world
    UiEvents,    // once, after the fixed steps and before the components' OnUpdate
    Audio,       // once, after updates and routines, so the ears sit where the camera ended up
    Render,      // once, on the frame's final state; the window backend draws here
    EndOfFrame,  // once, after destructions and scene changes, last thing in a frame
};
inline constexpr std::size_t kFramePhaseCount =
    static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

class EngineModule {
  public:
    explicit EngineModule(FramePhase phase) : phase_(phase) {}
    virtual ~EngineModule() = default;
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;

    FramePhase Phase() const { return phase_; }
    // Called in the module's phase: once a frame, or once per fixed step for the physics phases.
    virtual void Run() = 0;

  private:
    FramePhase phase_;
};

}  // namespace platform
