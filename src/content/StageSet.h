#pragma once
// The game's stages, read and checked once per process, at start: the stage list
// (assets/stages/stages.json, see StageList.h) and every stage file it names. A stage that cannot
// be used is reported once with its file and the reason and kept as an empty slot, which the
// level selection passes over (see LevelDesigner); with no usable stage at all the game cannot
// start.

#include <memory>
#include <string>
#include <vector>

#include "content/StageFile.h"
#include "platform/core/Template.h"

namespace scenes {

struct StageSlot {
    std::string file;                       // as the list names it
    std::shared_ptr<const StageData> data;  // null when the file cannot be used
    platform::TemplatePtr stage;            // made from `data` by the scenes (LoadStageSet)
    std::string error;                      // why not
};

struct StageSet {
    std::vector<StageSlot> slots;  // slot n - 1 is stage n
    std::string error;             // why no stage can be played; empty when one can

    bool Playable() const { return error.empty(); }
    // One template per stage, null where the stage cannot be used.
    std::vector<platform::TemplatePtr> Templates() const;
};

// Reads `assetDir`/stages/stages.json and the stages it names, leaving every slot's template
// null. Logs one error per unusable stage. scenes/StageTemplates.h has LoadStageSet, which makes
// the templates as well.
[[nodiscard]] StageSet ReadStageSet(const std::string& assetDir);

}  // namespace scenes
