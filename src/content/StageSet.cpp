#include "content/StageSet.h"

#include "content/StageList.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace scenes {

namespace {
// A list of a hundred names is a few kilobytes.
constexpr std::size_t kStageListLimit = 64 * 1024;
}  // namespace

std::vector<platform::TemplatePtr> StageSet::Templates() const {
    std::vector<platform::TemplatePtr> templates;
    for (const StageSlot& slot : slots) {
        templates.push_back(slot.stage);
    }
    return templates;
}

StageSet ReadStageSet(const std::string& assetDir) {
    StageSet set;
    const std::string folder = assetDir + "/stages/";
    const std::string listPath = folder + "stages.json";
    std::string text;
    bool missing = false;
    std::vector<std::string> files;
    if (!platform::ReadRegularFile(listPath, kStageListLimit, text, missing, set.error)) {
        set.error = "the stage list " + listPath + ": " + set.error;
        return set;
    }
    if (!ParseStageList(text, "stages.json", files, set.error)) {
        set.error = "the stage list " + set.error;
        return set;
    }
    bool anyUsable = false;
    for (size_t i = 0; i < files.size(); ++i) {
        StageSlot slot;
        slot.file = files[i];
        auto data = std::make_shared<StageData>();
        if (LoadStageFile(folder + slot.file, *data, slot.error)) {
            slot.data = std::move(data);
            anyUsable = true;
        } else {
            platform::Log::Error("stage " + std::to_string(i + 1) +
                                 " cannot be played: " + slot.error);
        }
        set.slots.push_back(std::move(slot));
    }
    if (!anyUsable) {
        set.error = "no stage named in " + listPath +
                    " can be played (stage 1: " + set.slots.front().error + ")";
    }
    return set;
}

}  // namespace scenes
