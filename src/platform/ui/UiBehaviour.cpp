/*
 * Answers, for one object, whether its active components take given pointer events or can be
 * selected; ancestors are not looked at.
 */
#include "platform/ui/UiBehaviour.h"

#include "platform/core/SceneObject.h"

namespace platform::ui {

bool TakesPointerEvent(const SceneObject& object, unsigned events) {
    for (const auto& c : object.Components()) {
        auto* ui = dynamic_cast<const UiBehaviour*>(c.get());
        // One shared bit is enough: asking for kAnyDrag matches a component that takes only kDrag.
        // Components that are not UiBehaviours fail the cast and are passed over.
        if (ui && !ui->PendingDestroy() && ui->IsActiveAndEnabled() &&
            (ui->HandledPointerEvents() & events) != 0) {
            return true;
        }
    }
    return false;
}

bool IsSelectableObject(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        auto* ui = dynamic_cast<const UiBehaviour*>(c.get());
        if (ui && !ui->PendingDestroy() && ui->IsActiveAndEnabled() && ui->IsSelectable()) {
            return true;
        }
    }
    return false;
}

}  // namespace platform::ui
