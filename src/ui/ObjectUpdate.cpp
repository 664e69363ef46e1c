#include "ui/ObjectUpdate.h"

#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"

namespace game {

void ObjectUpdate::OnStart() {
    curGame = GetEngine().FindObjectOfType<GamePlayControler>();
}

void ObjectUpdate::UpdateObject(int index) {
    if (index == curIndex) {
        return;
    }
    platform::SceneObject* holder = parent.Get();
    if (!holder || index < 0 || index >= static_cast<int>(objects.size()) || !objects[index]) {
        return;
    }
    platform::Transform& slot = holder->GetTransform();
    platform::SceneObject* copy = GetEngine().Instantiate(objects[index], &slot);
    // The old object goes at the end of the frame, so it is still the first child here. Skip
    // one already on its way out: two swaps within a frame must not leave two objects shown.
    for (int i = 0; i < slot.ChildCount(); ++i) {
        platform::SceneObject& child = slot.GetChild(i).Object();
        if (&child != copy && !child.PendingDestroy()) {
            GetEngine().Destroy(&child);
            break;
        }
    }
    curIndex = index;
}

}  // namespace game
