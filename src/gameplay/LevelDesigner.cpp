#include "gameplay/LevelDesigner.h"

#include <string>

#include "gameplay/LevelGate.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"

namespace game {

int LevelDesigner::StageForLevel(int level, platform::Random& random) {
    if (level <= kStageCount) {
        return level < 1 ? 1 : level;
    }
    if (level % 5 == 0) {
        return 5;
    }
    return random.Range(3, 5);
}

int LevelDesigner::UsableStage(int wanted) const {
    const int count = static_cast<int>(stages.size());
    for (int step = 0; step < count; ++step) {
        const int slot = (wanted - 1 + step) % count;
        if (stages[static_cast<size_t>(slot)]) {
            return slot + 1;
        }
    }
    return wanted;
}

void LevelDesigner::Initialise(int count) {
    platform::Engine& engine = GetEngine();
    if (platform::SceneObject* old = stageObject.Get()) {
        engine.Destroy(old);
        stageObject.Reset();
    }
    levelIndex = UsableStage(StageForLevel(count, GetRandom()));
    const size_t slot = static_cast<size_t>(levelIndex - 1);
    // No stages at all is a bare track (tests). Unusable slots are passed over above, and the
    // start-up check lets no list without a usable stage through: finding none here is a bug.
    JR_ASSERT(slot >= stages.size() || stages[slot] != nullptr,
              "no usable stage for level " + std::to_string(count));
    if (slot < stages.size()) {
        stageObject = engine.Instantiate(stages[slot], platform::Vector3(0, 0, 0),
                                         platform::Quaternion(1, 0, 0, 0));
    }
    // Before any of the stage's pieces has run a frame, so what a level has not reached never
    // shows, counts or blocks.
    if (platform::SceneObject* stage = stageObject.Get()) {
        for (LevelGate* gate : stage->GetComponentsInChildren<LevelGate>(true)) {
            if (gate->fromLevel > count) {
                engine.DestroyImmediate(&gate->Owner());
            }
        }
    }
}

}  // namespace game
