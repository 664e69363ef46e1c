#pragma once
// Places the stage of a level: levels 1 to 5 use their own stage, every multiple of 5 above
// that stage 5, and any other level 6 or above stage 3 or 4 at random (a fresh draw each load).
// A level whose stage cannot be used is never entered: it gets the next usable stage after it,
// counting on from the last to the first.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class Random;
class SceneObject;
}  // namespace platform

namespace game {

class LevelDesigner : public platform::Component {
  public:
    static constexpr int kStageCount = 5;

    // Element n - 1 is stage n; an empty element is a stage that cannot be used.
    std::vector<platform::TemplatePtr> stages;
    int levelIndex = 0;

    // The stage number the rule gives a level.
    static int StageForLevel(int level, platform::Random& random);
    // `wanted`, or the next stage after it that can be used; `wanted` when none can.
    int UsableStage(int wanted) const;

    // Replaces the placed stage with the one for level `count`.
    void Initialise(int count);

    platform::SceneObject* StageObject() const { return stageObject.Get(); }

  private:
    platform::Ref<platform::SceneObject> stageObject;
};

}  // namespace game
