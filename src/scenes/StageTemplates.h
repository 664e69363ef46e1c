#pragma once
// Stage templates made from the stage files, and the track they lay out.

#include <string>
#include <vector>

#include "content/StageFile.h"
#include "content/StageSet.h"
#include "platform/core/Template.h"
#include "scenes/StageTemplates.h"

namespace scenes {

// The floor (with its Stage tiling), the ball rows, obstacles, enemy groups, the finish trigger
// (tag "LevelComplete"), multiplier blocks, the closing wall and the props of one stage.
// Followers keep pace with the scene's runner, found on their first frame.
platform::TemplatePtr MakeStageTemplate(const StageData& stage, const std::string& name);

// ReadStageSet, then a template ("Stage1", "Stage2"...) for every stage that can be used.
[[nodiscard]] StageSet LoadStageSet(const std::string& assetDir);

}  // namespace scenes
