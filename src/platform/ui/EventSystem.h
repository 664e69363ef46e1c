#pragma once
// Routes the primary pointer to the UI, once a frame in the engine's UI event phase (before
// gameplay updates, so gameplay can ask whether this frame's tap landed on the UI).
//
// Per frame, in this order: a press (pointer went down), then movement while pressed (drag
// begin once the pointer has moved dragThreshold pixels from where it went down, drag move on
// every movement after that), then a release (pointer up, click, drag end). A press and a
// release in the same frame make a tap.
//
// Hits: the top-most active, enabled raycast-target Graphic under the pointer over all root
// canvases (higher sort order first, then the later canvas; within a canvas the later drawn
// graphic: children over parents, later siblings over earlier ones). An event goes to the hit
// object or its nearest ancestor that takes it (see UiBehaviour) and to every component there.
//
// Selection: a press on a selectable object (a Button, or anything taking pointer-down that
// does not opt out) makes it the current selection; a press on anything else clears it.
//
// Ownership: a press belongs to what was under the finger when it went down. It belongs to the
// game behind the UI (PressBelongsToGame) only when it went down on nothing the UI catches
// presses with, or on a control that passes them on (the joystick); a press on a button, a
// panel or its backdrop is the UI's. Two kinds of press were never aimed at the screen they
// land on, and are the UI's too:
// - a press in the system's first frame, made before anything of its screen was shown (during
//   loading, or the slow frame that swapped the scenes in);
// - the second tap of a double tap whose first tap clicked something that is gone since (a
//   close button whose panel closed, a button whose scene was replaced): within multiClickTime
//   of that click and about where it landed, a press reaches nothing at all, whatever lies
//   under it now.
//
// One EventSystem component per scene; its first use registers the engine module that drives it.

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiBehaviour.h"

namespace platform::ui {

class Graphic;

class EventSystem : public UiBehaviour {
  public:
    // Pixels the pointer must travel from its press before a drag begins.
    float dragThreshold = 10.0f;
    // Two clicks closer than this (unscaled seconds) count as a double click.
    float multiClickTime = 0.3f;
    // How far apart (a fraction of the screen's shorter side) the two taps of a double tap land.
    static constexpr float kDoubleTapSlop = 0.08f;

    // The first active, enabled event system of the engine; nullptr if there is none.
    static EventSystem* Current(Engine& engine);

    SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(SceneObject* object) { selected_ = object; }
    // Whether the primary pointer is over a raycast target of the UI (as of this frame's
    // event phase).
    bool IsPointerOverGameObject() const { return pointerOver_; }
    // The top-most raycast target under a screen point, or nullptr.
    SceneObject* Raycast(const Vector2& screenPoint) const;
    const PointerEventData& PointerData() const { return pointer_; }
    // Whether the last press that went down (this frame's, when the pointer went down in this
    // frame) belongs to the game rather than to the UI; see Ownership above.
    bool PressBelongsToGame() const { return pressForGame_; }

    // One frame of event handling; the module calls it.
    void Process();

    void OnCreate() override;
    void OnDisable() override;

  private:
    void HandlePress(const Vector2& position);
    void HandleMove(const Vector2& position);
    void HandleRelease(const Vector2& position);
    void CancelPress();
    bool EndsADoubleTap() const;

    PointerEventData pointer_;
    Ref<SceneObject> selected_;
    bool pressed_ = false;
    bool pointerOver_ = false;
    bool pressForGame_ = false;
    bool swallowed_ = false;  // the held press reaches nothing (the end of a double tap)
    bool shown_ = false;      // a frame has been processed: the screen has been on show
};

// The engine module that runs the current event system once a frame. It also keeps the
// pointer's last click, which outlives the scene (and the event system) it happened in.
class EventSystemModule : public EngineModule {
  public:
    explicit EventSystemModule(Engine& engine)
        : EngineModule(FramePhase::UiEvents), engine_(engine) {}
    void Run() override;

    struct Click {
        bool happened = false;
        double time = 0.0;  // unscaled
        Vector2 position{0, 0};
        Ref<SceneObject> target;
    };
    Click lastClick;

  private:
    Engine& engine_;
};

}  // namespace platform::ui
