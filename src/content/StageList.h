#pragma once
// The list of the game's stages, assets/stages/stages.json, in the order the levels use them
// (the first file is stage 1):
//
//   {"stages": ["stage1.json", "stage2.json", "stage3.json", "stage4.json", "stage5.json"]}
//
// Each name is a plain file name in the same folder ending in ".json"; at most kMaxStages.

#include <cstddef>
#include <string>
#include <vector>

namespace scenes {

inline constexpr std::size_t kMaxStages = 100;

// On failure returns false and sets `error` to the reason, naming `name` and the entry
// ("stages.json: stages[2] must be a file name ending in .json, not \"../x\"").
bool ParseStageList(const std::string& text, const std::string& name,
                    std::vector<std::string>& files, std::string& error);

}  // namespace scenes
