#pragma once
// A floating on-screen stick. It sits on an area object (a RectTransform with a raycast-target
// Image, transparent if it should not show): where a finger goes down inside the area the
// background appears centred under it, the handle follows the finger up to the background's
// radius, and on release both hide and the values return to 0. Drags arrive from the first
// movement (no drag threshold), so steering starts at once.
//
// The stick does not make its object the current selection: a press on it still counts as a
// press outside the UI's buttons.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiBehaviour.h"

namespace platform::ui {

class RectTransform;

class Joystick : public UiBehaviour {
  public:
    // Fraction of the background's radius the handle may travel.
    float handleRange = 1.0f;
    // Inputs shorter than this (0..1) read as 0.
    float deadZone = 0.0f;
    // Snapping reports -1, 0 or 1 on that axis.
    bool snapX = false;
    bool snapY = false;

    // The background (a child of the area) and the handle (a child of the background).
    void SetGraphics(RectTransform* background, RectTransform* handle);

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsHeld() const { return held_; }

    unsigned HandledPointerEvents() const override { return kPointerDown | kPointerUp | kAnyDrag; }
    bool IsSelectable() const override { return false; }
    bool PassesPressesToGame() const override { return true; }
    bool UsesDragThreshold() const override { return false; }

    // Lets go as if the finger had lifted: the values return to 0 and the pad hides; that
    // finger's later drags and release change nothing.
    void Release();

    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

  private:
    void Follow(const Vector2& screenPosition);

    Ref<RectTransform> background_;
    Ref<RectTransform> handle_;
    Vector2 input_{0, 0};
    bool held_ = false;
};

}  // namespace platform::ui
