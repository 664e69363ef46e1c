#pragma once
// Marks a piece of a stage that stands only from a given level on. Levels 6 and up replay stages
// 3 to 5; the hazards a stage keeps for later levels are what makes those replays harder. The
// level designer removes the pieces a level has not reached as it places the stage.

#include "platform/core/Component.h"

namespace game {

class LevelGate : public platform::Component {
  public:
    int fromLevel = 1;
};

}  // namespace game
