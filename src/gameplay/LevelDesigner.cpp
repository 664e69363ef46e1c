#include "gameplay/LevelDesigner.h"

#include <string>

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

void LevelDesigner::Initialise(int count) {
    platform::Engine& engine = GetEngine();
    if (platform::SceneObject* old = stageObject.Get()) {
        engine.Destroy(old);
        stageObject.Reset();
    }
    levelIndex = StageForLevel(count, GetRandom());
    const size_t slot = static_cast<size_t>(levelIndex - 1);
    // No stages at all is a bare track (tests); a hole in the list is a bug: the stage files
    // are checked before the game starts.
    JR_ASSERT(slot >= stages.size() || stages[slot] != nullptr,
              "stage " + std::to_string(levelIndex) + " is missing from the list");
    if (slot < stages.size()) {
        stageObject = engine.Instantiate(stages[slot], platform::Vector3(0, 0, 0),
                                         platform::Quaternion(1, 0, 0, 0));
    }
}

}  // namespace game
