#include "gameplay/LevelDesigner.h"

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

void LevelDesigner::Initialise(int count) {
    platform::Engine& engine = GetEngine();
    if (platform::SceneObject* old = stageObject.Get()) {
        engine.Destroy(old);
        stageObject.Reset();
    }
    levelIndex = StageForLevel(count, GetRandom());
    const size_t slot = static_cast<size_t>(levelIndex - 1);
    if (slot < stages.size() && stages[slot]) {
        stageObject = engine.Instantiate(stages[slot], platform::Vector3(0, 0, 0),
                                         platform::Quaternion(1, 0, 0, 0));
    }
}

}  // namespace game
