// The bootstrap's shop operations, kept apart from its start-up code.

#include "gameplay/GamePlayControler.h"
#include "state/Objects.h"
#include "ui/ObjectUpdate.h"

namespace game {

void GamePlayControler::DisplayObject(ObjectUpdate* ou, int objIndex) {
    if (ou) {
        ou->UpdateObject(objIndex);
    }
}

void GamePlayControler::UnlockInitialObject(Objects& obj) {
    if (!obj.ObjectUnlocked(0)) {
        obj.SetUnlockObject(0);
    }
}

}  // namespace game
