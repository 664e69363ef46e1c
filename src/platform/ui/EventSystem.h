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

    // One frame of event handling; the module calls it.
    void Process();

    void OnCreate() override;
    void OnDisable() override;

  private:
    void HandlePress(const Vector2& position);
    void HandleMove(const Vector2& position);
    void HandleRelease(const Vector2& position);
    void CancelPress();

    PointerEventData pointer_;
    Ref<SceneObject> selected_;
    bool pressed_ = false;
    bool pointerOver_ = false;
};

// The engine module that runs the current event system once a frame.
class EventSystemModule : public EngineModule {
  public:
    explicit EventSystemModule(Engine& engine)
        : EngineModule(FramePhase::UiEvents), engine_(engine) {}
    void Run() override;

  private:
    Engine& engine_;
};

}  // namespace platform::ui
