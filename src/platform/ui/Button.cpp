/*
 * Runs a button's click listeners and keeps its tint in step with its state. Pointer and enable
 * events update the pressed flag, and each state change ends in ApplyTint. A click goes through
 * Press, which code can also call directly.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

void Button::AddListener(std::function<void()> listener) {
    if (listener) {
        listeners_.push_back({nullptr, std::move(listener)});
    }
}

void Button::AddBound(std::shared_ptr<ObjectAnchor> owner, std::function<void()> call) {
    listeners_.push_back({std::move(owner), std::move(call)});
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) {
        // Otherwise a button disabled in mid-press would look pressed when made interactable
        // again.
        pressed_ = false;
    }
    ApplyTint();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTint();
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* graphic = targetGraphic_.Get()) {
        return graphic;
    }
    // Looked up on each call, so a Graphic added or replaced later is picked up.
    return Owner().GetComponent<Graphic>();
}

void Button::Press() {
    if (!interactable_ || !IsActiveAndEnabled()) {
        return;
    }
    // A listener may add or remove listeners (or destroy this button's object at the end of
    // the frame); run over a copy.
    std::vector<Listener> listeners = listeners_;
    // Because of the copy, a listener removed during this click still runs in it, and one added
    // waits for the next.
    for (const Listener& listener : listeners) {
        // Tested just before each call, so an owner whose anchor an earlier listener emptied is
        // skipped as well.
        if (listener.owner && !listener.owner->target) {
            continue;
        }
        listener.call();
    }
}

void Button::OnEnable() {
    ApplyTint();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData& /*event*/) {
    pressed_ = interactable_;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& /*event*/) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    Press();
}

void Button::ApplyTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) {
        return;
    }
    // Disabled wins over pressed.
    graphic->SetTint(!interactable_ ? tints.disabled : (pressed_ ? tints.pressed : tints.normal));
}

}  // namespace platform::ui
