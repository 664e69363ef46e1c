#include "app/PlayerModel.h"

namespace scenes {

const std::vector<PlayerModel>& PlayerModels() {
    // Reaction times of people watching a moving scene and answering with a thumb: about
    // 0.15 s for a practised player, 0.2-0.3 s for most, longer for someone new to it.
    static const std::vector<PlayerModel> models = {
        {.name = "perfect"},
        {.name = "skilled",
         .reactionMinSeconds = 0.15f,
         .reactionMaxSeconds = 0.2f,
         .aimNoise = 0.15f,
         .lapsesPerSecond = 0.02f,
         .lapseMinSeconds = 0.2f,
         .lapseMaxSeconds = 0.4f,
         .missedTapChance = 0.02f},
        {.name = "casual",
         .reactionMinSeconds = 0.2f,
         .reactionMaxSeconds = 0.3f,
         .aimNoise = 0.4f,
         .lapsesPerSecond = 0.1f,
         .lapseMinSeconds = 0.4f,
         .lapseMaxSeconds = 0.9f,
         .missedTapChance = 0.08f},
        {.name = "novice",
         .reactionMinSeconds = 0.3f,
         .reactionMaxSeconds = 0.45f,
         .aimNoise = 0.6f,
         .lapsesPerSecond = 0.15f,
         .lapseMinSeconds = 0.6f,
         .lapseMaxSeconds = 1.4f,
         .missedTapChance = 0.15f},
    };
    return models;
}

const PlayerModel* FindPlayerModel(const std::string& name) {
    for (const PlayerModel& model : PlayerModels()) {
        if (model.name == name) {
            return &model;
        }
    }
    return nullptr;
}

std::string PlayerModelNames() {
    std::string names;
    for (const PlayerModel& model : PlayerModels()) {
        names += (names.empty() ? "" : ", ") + model.name;
    }
    return names;
}

}  // namespace scenes
