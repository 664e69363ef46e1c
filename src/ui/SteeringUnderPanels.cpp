/*
 * Each frame in which the stick is held, looks for an active panel and makes the stick let go at
 * the first one found.
 */
#include "ui/SteeringUnderPanels.h"

#include "platform/core/Engine.h"
#include "platform/ui/Joystick.h"

namespace game {

void SteeringUnderPanels::OnStart() {
    // A stick assigned beforehand is kept; otherwise the scene is searched.
    if (!stick) {
        stick = GetEngine().FindObjectOfType<platform::ui::Joystick>();
    }
}

void SteeringUnderPanels::OnUpdate() {
    platform::ui::Joystick* held = stick.Get();
    if (!held || !held->IsHeld()) {
        return;
    }
    for (const platform::Ref<platform::SceneObject>& panel : panels) {
        if (panel && panel->ActiveInHierarchy()) {
            held->Release();
            return;
        }
    }
}

}  // namespace game
