#pragma once
// Points the FollowObject on its object at the scene's runner on the first frame. Stage
// followers are placed before the runner they keep pace with is known to them.

#include "platform/core/Component.h"

namespace game {

class FollowTheRunner : public platform::Component {
  public:
    void OnStart() override;
};

}  // namespace game
