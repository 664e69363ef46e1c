#pragma once
// The two looks of the look selection panel, for the runner and for the enemies: colours for
// the showroom's figures and a picture for the panel's buttons. Look 1 is the first choice;
// any other value (2, or 0 before the player chose) is the second, as the panel shows it.

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace scenes {

struct Look {
    platform::Color body;
    platform::Color hair;
    // The second look is slighter and wears its hair up.
    bool slender;
};

Look PlayerLook(int choice);
Look EnemyLook(int choice);
// The stored choices, "PlayerGender" and "EnimyGender".
int StoredPlayerLook();
int StoredEnemyLook();

platform::Bitmap LookSprite(int choice, bool enemy, int size);

}  // namespace scenes
