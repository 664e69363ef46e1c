#pragma once
// A pressable control. A click fires when the pointer goes up over the button it went down on
// (and was not taken over by a drag of something else on the way); the listeners then run in
// the frame's UI event phase, in the order they were added. A button that is not interactable
// still catches the press (nothing beneath reacts) but never clicks and never becomes the
// current selection. The target graphic (by default the Graphic on the same object) is tinted
// with the colour of the state.
//
// A listener is bound to the component it calls into: AddListener(owner, fn) holds a handle to
// `owner` and skips the call once the owner is destroyed, so a button that outlives its owner
// (a paged view's arrows, a panel's close button) never calls into freed memory. Only closures
// over things that outlive every scene (the engine) use the unbound form.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiBehaviour.h"

namespace platform::ui {

class Graphic;

struct ButtonColors {
    Color normal = colors::white;
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public UiBehaviour {
  public:
    ButtonColors tints;

    // Calls `listener(owner)` on a click while `owner` exists. `listener` may be a member
    // function pointer (`&CartButton::OpenCartPannel`) or a closure taking the owner.
    template <class T>
    void AddListener(T& owner, std::function<void(std::type_identity_t<T>&)> listener) {
        if (!listener) {
            return;
        }
        T* target = &owner;
        AddBound(owner.Anchor(), [target, call = std::move(listener)] { call(*target); });
    }
    // For closures over nothing a scene owns (the engine, values).
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    size_t ListenerCount() const { return listeners_.size(); }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    // nullptr means the Graphic on the button's own object.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* TargetGraphic() const;

    // Runs the click listeners as a click would (when interactable and active).
    void Press();

    unsigned HandledPointerEvents() const override {
        return kPointerDown | kPointerUp | kPointerClick;
    }
    bool IsSelectable() const override { return interactable_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

  private:
    struct Listener {
        std::shared_ptr<ObjectAnchor> owner;  // null: unbound
        std::function<void()> call;
    };

    void AddBound(std::shared_ptr<ObjectAnchor> owner, std::function<void()> call);
    void ApplyTint();

    std::vector<Listener> listeners_;
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace platform::ui
