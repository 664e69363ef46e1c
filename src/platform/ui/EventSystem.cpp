#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

using Hook = void (Component::*)(const PointerEventData&);

SceneObject* ParentObject(const SceneObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->Object() : nullptr;
}

// The hit object or its nearest ancestor taking any of `events`.
SceneObject* FindHandler(SceneObject* hit, unsigned events) {
    for (SceneObject* o = hit; o; o = ParentObject(*o)) {
        if (TakesPointerEvent(*o, events)) {
            return o;
        }
    }
    return nullptr;
}

// A null result is meaningful: HandlePress stores it as the selection, which is how a press
// elsewhere clears it.
SceneObject* FindSelectable(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = ParentObject(*o)) {
        if (IsSelectableObject(*o)) {
            return o;
        }
    }
    return nullptr;
}

// A press on nothing, or on a control that hands its presses on to the game (the joystick).
bool PassesToGame(SceneObject* hit) {
    if (!hit) {
        return true;
    }
    SceneObject* handler = FindHandler(hit, kPointerDown | kPointerClick | kAnyDrag);
    if (!handler) {
        return false;  // a backdrop or a blocker: drawn to catch presses
    }
    for (const auto& c : handler->Components()) {
        auto* ui = dynamic_cast<const UiBehaviour*>(c.get());
        if (ui && ui->IsActiveAndEnabled() && ui->HandledPointerEvents() != 0 &&
            !ui->PassesPressesToGame()) {
            return false;
        }
    }
    return true;
}

// One active component that opts out is enough to drop the threshold for the whole object, since
// all its components share the same drag.
bool DragWantsThreshold(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        auto* ui = dynamic_cast<const UiBehaviour*>(c.get());
        if (ui && ui->IsActiveAndEnabled() && (ui->HandledPointerEvents() & kAnyDrag) != 0 &&
            !ui->UsesDragThreshold()) {
            return false;
        }
    }
    return true;
}

// Calls the hook on every active, enabled component of the object. Handlers may add
// components or destroy things, so the list is taken first and each entry re-checked.
void Deliver(SceneObject* object, Hook hook, const PointerEventData& data) {
    // Null is accepted, so callers can pass a failed lookup or an emptied Ref straight in.
    if (!object || !object->ActiveInHierarchy()) {
        return;
    }
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->Components()) {
        targets.emplace_back(c.get());
    }
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (c && !c->PendingDestroy() && c->IsActiveAndEnabled()) {
            (c->*hook)(data);
        }
    }
}

}  // namespace

EventSystem* EventSystem::Current(Engine& engine) {
    for (EventSystem* system : engine.FindObjectsOfType<EventSystem>()) {
        if (system->Enabled()) {
            return system;
        }
    }
    return nullptr;
}

// The returned module is not kept; asking for it is what gets it registered, and without that
// nothing would call Process.
void EventSystem::OnCreate() {
    GetEngine().GetModule<EventSystemModule>();
}

// A disabled system gets no more Process calls, so a press in progress has to be ended here or its
// handlers would wait for an up that never comes.
void EventSystem::OnDisable() {
    CancelPress();
    pointerOver_ = false;
}

SceneObject* EventSystem::Raycast(const Vector2& screenPoint) const {
    std::vector<Canvas*> canvases = CanvasesInDrawOrder(GetEngine());
    std::vector<Graphic*> graphics;
    // Both lists are in draw order, so they are walked backwards and the first hit is the top-most
    // one. The test-then-decrement form keeps the unsigned index from wrapping: with two canvases
    // it visits 1, then 0, and with none it never enters.
    for (size_t c = canvases.size(); c-- > 0;) {
        graphics.clear();
        canvases[c]->CollectGraphics(graphics);
        for (size_t i = graphics.size(); i-- > 0;) {
            Graphic* g = graphics[i];
            // A graphic that is not a target does not block either: the search goes on to what is
            // drawn beneath it.
            if (!g->raycastTarget) {
                continue;
            }
            RectTransform* rect = g->GetRectTransform();
            if (rect && rect->Contains(screenPoint)) {
                return &g->Owner();
            }
        }
    }
    return nullptr;
}

void EventSystem::Process() {
    const InputFrame& frame = GetInput().CurrentFrame();
    const Vector2 position = frame.pointerPosition;
    const bool pointerKnown =
        frame.pointerPresent || frame.pointerDown || frame.pointerHeld || frame.pointerUp;
    SceneObject* hit = pointerKnown ? Raycast(position) : nullptr;
    pointerOver_ = hit != nullptr;
    pointer_.pointerEnter = hit;

    if (frame.pointerDown) {
        if (pressed_) {
            HandleRelease(position);  // a lost release: finish the old press first
        }
        HandlePress(position);
    }
    if (pressed_) {
        HandleMove(position);
    }
    if (frame.pointerUp && pressed_) {
        HandleRelease(position);
    }
    shown_ = true;
}

bool EventSystem::EndsADoubleTap() const {
    const EventSystemModule::Click& last = GetEngine().GetModule<EventSystemModule>().lastClick;
    if (!last.happened || GetTime().unscaledTime - last.time >= multiClickTime) {
        return false;
    }
    const SceneObject* clicked = last.target.Get();
    if (clicked && clicked->ActiveInHierarchy()) {
        return false;
    }
    // Where the first tap landed, give or take a fingertip.
    const Engine& engine = GetEngine();
    const float slop =
        kDoubleTapSlop * static_cast<float>(std::min(engine.ScreenWidth(), engine.ScreenHeight()));
    const Vector2 apart = pointer_.position - last.position;
    return glm::dot(apart, apart) <= slop * slop;
}

void EventSystem::HandlePress(const Vector2& position) {
    SceneObject* hit = pointer_.pointerEnter.Get();
    pressed_ = true;
    pointer_.position = position;
    pointer_.pressPosition = position;
    pointer_.delta = {0, 0};
    pointer_.button = 0;
    pointer_.dragging = false;
    pointer_.rawPointerPress = hit;

    swallowed_ = EndsADoubleTap();
    pressForGame_ = shown_ && !swallowed_ && PassesToGame(hit);
    if (swallowed_) {
        selected_ = nullptr;
        pointer_.eligibleForClick = false;
        pointer_.pointerPress = nullptr;
        pointer_.pointerDrag = nullptr;
        return;
    }
    pointer_.eligibleForClick = true;
    selected_ = FindSelectable(hit);

    SceneObject* press = FindHandler(hit, kPointerDown);
    Deliver(press, &Component::OnPointerDown, pointer_);
    if (!press) {
        press = FindHandler(hit, kPointerClick);
    }
    pointer_.pointerPress = press;

    SceneObject* drag = FindHandler(hit, kAnyDrag);
    pointer_.pointerDrag = drag;
    pointer_.useDragThreshold = !drag || DragWantsThreshold(*drag);
}

void EventSystem::HandleMove(const Vector2& position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    SceneObject* drag = pointer_.pointerDrag.Get();
    if (!drag) {
        return;
    }
    if (!pointer_.dragging) {
        Vector2 travel = position - pointer_.pressPosition;
        float threshold = pointer_.useDragThreshold ? dragThreshold : 0.0f;
        // Squared lengths are compared, which saves a square root. With a threshold of 10, a
        // travel of (6, 8) gives 36 + 64 = 100 and starts the drag. Without a threshold the
        // comparison is strict, so a resting pointer does not start one.
        bool moved = pointer_.useDragThreshold ? glm::dot(travel, travel) >= threshold * threshold
                                               : glm::dot(travel, travel) > 0.0f;
        if (!moved) {
            return;
        }
        pointer_.dragging = true;
        Deliver(drag, &Component::OnBeginDrag, pointer_);
        // A drag taken by something other than the pressed object ends that press: the
        // button under a scrolling list must not click when the finger lifts.
        SceneObject* press = pointer_.pointerPress.Get();
        if (press && press != drag) {
            Deliver(press, &Component::OnPointerUp, pointer_);
            pointer_.eligibleForClick = false;
            pointer_.pointerPress = nullptr;
        }
    }
    // The target is read again because OnBeginDrag may have destroyed it. A pointer held still
    // gets no OnDrag, so handlers must not count on one per frame.
    if (pointer_.delta != Vector2(0, 0)) {
        Deliver(pointer_.pointerDrag.Get(), &Component::OnDrag, pointer_);
    }
}

void EventSystem::HandleRelease(const Vector2& position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    SceneObject* press = pointer_.pointerPress.Get();
    Deliver(press, &Component::OnPointerUp, pointer_);

    SceneObject* clickTarget = FindHandler(pointer_.pointerEnter.Get(), kPointerClick);
    if (press && press == clickTarget && pointer_.eligibleForClick) {
        double now = GetTime().unscaledTime;
        pointer_.clickCount =
            now - pointer_.clickTime < multiClickTime ? pointer_.clickCount + 1 : 1;
        pointer_.clickTime = now;
        EventSystemModule::Click& last = GetEngine().GetModule<EventSystemModule>().lastClick;
        last = {true, now, pointer_.position, press};
        Deliver(press, &Component::OnPointerClick, pointer_);
    }
    if (pointer_.dragging) {
        Deliver(pointer_.pointerDrag.Get(), &Component::OnEndDrag, pointer_);
    }
    pressed_ = false;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.rawPointerPress = nullptr;
}

// Ends a press without a click. Handlers still get their drag end and up, so they can drop
// whatever they began.
void EventSystem::CancelPress() {
    if (pressed_ && pointer_.dragging) {
        Deliver(pointer_.pointerDrag.Get(), &Component::OnEndDrag, pointer_);
    }
    if (pressed_) {
        Deliver(pointer_.pointerPress.Get(), &Component::OnPointerUp, pointer_);
    }
    pressed_ = false;
    pointer_.dragging = false;
    pointer_.pointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
}

void EventSystemModule::Run() {
    // Looked up on each run, so enabling, disabling or replacing a system needs no registration
    // here.
    if (EventSystem* system = EventSystem::Current(engine_)) {
        system->Process();
    }
}

}  // namespace platform::ui
