#pragma once
// A pressable control. A click fires when the pointer goes up over the button it went down on
// (and was not taken over by a drag of something else on the way); the listeners then run in
// the frame's UI event phase, in the order they were added. A button that is not interactable
// still catches the press (nothing beneath reacts) but never clicks and never becomes the
// current selection. The target graphic (by default the Graphic on the same object) is tinted
// with the colour of the state.

#include <functional>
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
    void ApplyTint();

    std::vector<std::function<void()>> listeners_;
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace platform::ui
